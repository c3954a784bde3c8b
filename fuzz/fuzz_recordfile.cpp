// Arbitrary bytes into the record-file field reader, held against a plain second reading.
//
// The first input byte chooses how the bytes arrive (see Delivery), so the
// reader's refills meet every boundary; the rest is the file.
#include "fuzzinput.h"

#include "files/recordfile.h"

using namespace ruk;
using namespace ruk::fuzz;

namespace {

// A field that the writer puts down and the reader takes back unchanged.
bool survivesWriting(const QString &field)
{
    if (field.isEmpty())
        return true;
    if (field.front() == u' ' || field.front() == u'"')
        return false;
    return !field.contains(u',') && !field.contains(u'\r') && !field.contains(u'\n');
}

} // namespace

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

    // What was read, written again, reads back the same.
    QByteArray written;
    std::vector<QString> kept;
    for (const QString &field : fields) {
        if (!survivesWriting(field))
            continue;
        written += encodeRecordText(field) + "\r\n";
        kept.push_back(field);
    }
    CHECK(file.openForInputBytes(written));
    for (const QString &field : kept) {
        const std::optional<QString> again = file.readField();
        CHECK(again && *again == field);
    }
    CHECK(!file.readField());
    CHECK(file.readFailure() == TextRecordFile::ReadFailure::EndOfFile);
    return 0;
}
