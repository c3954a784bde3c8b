// Arbitrary bytes into the field reader and the saved-game parser, held against a plain second reading.
//
// The first input byte chooses how the bytes arrive (all at once, a few at a
// time, or with the medium failing part-way), so the reader's refills meet
// every boundary; the rest is the file. Each reading is compared with a
// straightforward reading of the whole buffer by the same field rule.
#include "files/recordfile.h"
#include "files/savedgame.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace ruk;

namespace {

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Hands out at most `step` bytes a read, and fails for good at `failAt`.
class TrickleDevice : public QIODevice {
public:
    TrickleDevice(QByteArray bytes, qint64 step, qint64 failAt)
        : m_bytes(std::move(bytes)), m_step(step), m_failAt(failAt)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failAt >= 0 && m_pos >= m_failAt)
            return -1;
        qint64 count = std::min({maxSize, m_step, qint64(m_bytes.size()) - m_pos});
        if (m_failAt >= 0)
            count = std::min(count, m_failAt - m_pos);
        std::memcpy(data, m_bytes.constData() + m_pos, size_t(count));
        m_pos += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_failAt;
    qint64 m_pos = 0;
};

struct Reference {
    std::vector<QByteArray> fields;
    bool damaged = false;
};

bool endsField(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// The field rule read straight off the whole buffer.
Reference referenceFields(const QByteArray &b)
{
    Reference ref;
    const qsizetype n = b.size();
    qsizetype i = 0;
    auto skipLineEnd = [&](qsizetype &j) { j += (b[j] == '\r' && j + 1 < n && b[j + 1] == '\n') ? 2 : 1; };
    for (;;) {
        const qsizetype start = i;
        while (i < n && b[i] == ' ')
            ++i;
        if (i - start > kMaxFieldBytes) {
            ref.damaged = true;
            return ref;
        }
        if (i == n)
            return ref;
        if (b[i] == '\r' || b[i] == '\n') {
            skipLineEnd(i);
            ref.fields.emplace_back();
            continue;
        }
        QByteArray field;
        qsizetype end = i;
        if (b[i] == '"') {
            qsizetype q = i + 1;
            while (q < n && b[q] != '"' && b[q] != '\r' && b[q] != '\n')
                ++q;
            field = b.mid(i + 1, q - i - 1);
            end = q;
            if (q < n && b[q] == '"') {
                end = q + 1;
                while (end < n && !endsField(b[end]))
                    ++end;
            }
        } else {
            while (end < n && !endsField(b[end]))
                ++end;
            field = b.mid(i, end - i);
        }
        if (end - start > kMaxFieldBytes) {
            ref.damaged = true;
            return ref;
        }
        ref.fields.push_back(field);
        i = end;
        if (i == n)
            return ref;
        if (b[i] == ',')
            ++i;
        else
            skipLineEnd(i);
    }
}

LoadStatus referenceLoad(const Reference &ref, QStringList &cells)
{
    const qsizetype count = qsizetype(ref.fields.size());
    if (count < 2)
        return ref.damaged ? LoadStatus::Incomplete : LoadStatus::WrongVersion;
    if (decodeRecordText(ref.fields[1]) != QStringLiteral("Verze 1.0"))
        return LoadStatus::WrongVersion;
    if (count < 2 + kSavedCells)
        return LoadStatus::Incomplete;
    for (int k = 0; k < kSavedCells; ++k)
        cells << decodeRecordText(ref.fields[size_t(2 + k)]);
    return LoadStatus::Loaded;
}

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
    const uint8_t mode = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Reference ref = referenceFields(bytes);

    // How the bytes arrive: mode 0..127 whole, otherwise in steps of 1..16 bytes;
    // the top bit set makes the medium fail at a point taken from the mode.
    const qint64 step = mode < 128 ? (qint64(1) << 30) : 1 + (mode & 0x0F);
    const qint64 failAt = (mode & 0x40) ? qint64(mode & 0x3F) * qint64(bytes.size()) / 63 : -1;

    // Every field, compared with the plain reading.
    {
        TextRecordFile file;
        CHECK(file.openForInputDevice(std::make_unique<TrickleDevice>(bytes, step, failAt)));
        std::vector<QString> fields;
        while (std::optional<QString> field = file.readField()) {
            CHECK(fields.size() < ref.fields.size());
            CHECK(*field == decodeRecordText(ref.fields[fields.size()]));
            fields.push_back(*field);
        }
        const TextRecordFile::ReadFailure failure = file.readFailure();
        if (failAt < 0) {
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
    }

    // The saved game, all or nothing.
    {
        TextRecordFile file;
        CHECK(file.openForInputDevice(std::make_unique<TrickleDevice>(bytes, step, failAt)));
        const LoadedGame loaded = readSavedGame(file);
        CHECK(loaded.status == LoadStatus::Loaded ? loaded.cells.size() == kSavedCells
                                                  : loaded.cells.isEmpty());
        if (failAt < 0) {
            QStringList cells;
            CHECK(loaded.status == referenceLoad(ref, cells));
            CHECK(loaded.cells == cells);
        }
    }
    return 0;
}
