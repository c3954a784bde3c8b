// Arbitrary bytes into the record-file field reader, held against a plain second reading.
//
// The first input byte chooses how the bytes arrive (see Delivery), so the
// reader's refills meet every boundary; the rest is the file.
#include "fuzzinput.h"

#include "files/recordfile.h"

using namespace ruk;
using namespace ruk::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Delivery delivery(data[0], bytes.size());
    const Reference ref = referenceFields(bytes);

    TextRecordFile file;
    CHECK(file.openForInputDevice(delivery.device(bytes)));
    std::vector<QString> fields;
    while (std::optional<QString> field = file.readField()) {
        CHECK(fields.size() < ref.fields.size());
        CHECK(*field == decodeRecordText(ref.fields[fields.size()]));
        fields.push_back(*field);
    }
    const TextRecordFile::ReadFailure failure = file.readFailure();
    if (delivery.failAt < 0) {
        CHECK(fields.size() == ref.fields.size());
        CHECK(failure == (ref.damaged ? TextRecordFile::ReadFailure::Damaged
                                      : TextRecordFile::ReadFailure::EndOfFile));
    } else {
        CHECK(failure != TextRecordFile::ReadFailure::None
              && failure != TextRecordFile::ReadFailure::NotOpen);
    }
    CHECK(!file.readField());

    // What was read, written again, reads back whole: the same text, or, where
    // it had to go in quotes, with its double quotes as apostrophes.
    // (A field cut at the file's end may come within a byte of the limit,
    // and its quotes take it beyond what one read may take.)
    QByteArray written;
    std::vector<QString> kept;
    for (const QString &field : fields) {
        const QByteArray line = wholeField(encodeRecordText(field));
        if (line.size() > kMaxFieldBytes)
            continue;
        written += line + "\r\n";
        kept.push_back(field);
    }
    CHECK(file.openForInputBytes(written));
    for (const QString &field : kept) {
        const std::optional<QString> again = file.readField();
        CHECK(again && (*again == field || *again == QString(field).replace(u'"', u'\'')));
    }
    CHECK(!file.readField());
    CHECK(file.readFailure() == TextRecordFile::ReadFailure::EndOfFile);
    return 0;
}
