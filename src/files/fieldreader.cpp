// The field reader: one pass over the bytes, never more than one field's worth held.
#include "fieldreader.h"

#include <QIODevice>

namespace ruk {

namespace {

constexpr qsizetype kChunk = qsizetype(16) * 1024;
constexpr int kEnd = -1;
constexpr char kSpace = ' ';
constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCr = '\r';
constexpr char kLf = '\n';

bool isLineEnd(int c)
{
    return c == kCr || c == kLf;
}

bool readsBackAsItself(const QByteArray &value)
{
    if (value.startsWith(kSpace) || value.startsWith(kQuote))
        return false;
    return !value.contains(kComma) && !value.contains(kCr) && !value.contains(kLf);
}

} // namespace

QByteArray wholeField(const QByteArray &value)
{
    if (readsBackAsItself(value))
        return value;
    QByteArray field = value;
    field.replace(kQuote, '\'');
    if (readsBackAsItself(field))
        return field;
    return kQuote + field + kQuote;
}

std::optional<QByteArray> FieldReader::next(ReadFailure &failure)
{
    if (m_failure != ReadFailure::None) {
        failure = m_failure;
        return std::nullopt;
    }
    m_taken = 0;
    std::optional<QByteArray> field = readOne();
    if (!field)
        m_failure = m_taken > kMaxFieldBytes ? ReadFailure::Damaged
                    : m_error                ? ReadFailure::ReadError
                                             : ReadFailure::EndOfFile;
    failure = field ? ReadFailure::None : m_failure;
    return field;
}

int FieldReader::peek()
{
    if (m_pos == m_buffer.size() && !fill())
        return kEnd;
    return static_cast<unsigned char>(m_buffer.at(m_pos));
}

bool FieldReader::fill()
{
    if (m_atEnd)
        return false;
    m_buffer.resize(kChunk);
    const qint64 got = m_device.read(m_buffer.data(), kChunk);
    if (got <= 0) {
        m_error = got < 0;
        m_atEnd = true;
        m_buffer.clear();
        m_pos = 0;
        return false;
    }
    m_buffer.resize(got);
    m_pos = 0;
    return true;
}

// Consumes one byte that belongs to the field's stretch; false once the
// stretch grows beyond the limit.
bool FieldReader::take()
{
    ++m_pos;
    return ++m_taken <= kMaxFieldBytes;
}

// Gives bytes taken after the device's end back, to be read again.
void FieldReader::unread(const QByteArray &bytes)
{
    Q_ASSERT(m_atEnd && m_pos == m_buffer.size());
    m_buffer = bytes;
    m_pos = 0;
}

// Consumes CR LF, CR or LF; the next byte is one of them.
void FieldReader::takeLineEnd()
{
    const int first = peek();
    ++m_pos;
    if (first == kCr && peek() == kLf)
        ++m_pos;
}

std::optional<QByteArray> FieldReader::readOne()
{
    int c = peek();
    while (c == kSpace) {
        if (!take())
            return std::nullopt;
        c = peek();
    }
    if (c == kEnd)
        return std::nullopt;
    if (isLineEnd(c)) {
        takeLineEnd();
        return QByteArray();
    }

    QByteArray field;
    if (c == kQuote) {
        if (!take())
            return std::nullopt;
        // The closing quote may lie lines further on. Should the file end
        // first, the field ends at its first line end after all.
        qsizetype firstLineEnd = -1;
        for (c = peek(); c != kEnd && c != kQuote; c = peek()) {
            if (firstLineEnd < 0 && isLineEnd(c))
                firstLineEnd = field.size();
            field.append(static_cast<char>(c));
            if (!take())
                return std::nullopt;
        }
        if (c == kQuote) {
            if (!take())
                return std::nullopt;
            for (c = peek(); c != kEnd && c != kComma && !isLineEnd(c); c = peek()) {
                if (!take())
                    return std::nullopt;
            }
        } else if (firstLineEnd >= 0 && !m_error) {
            unread(field.mid(firstLineEnd));
            field.truncate(firstLineEnd);
            c = peek();
        }
    } else {
        for (; c != kEnd && c != kComma && !isLineEnd(c); c = peek()) {
            field.append(static_cast<char>(c));
            if (!take())
                return std::nullopt;
        }
    }
    if (m_error)
        return std::nullopt;
    if (c == kComma)
        ++m_pos;
    else if (isLineEnd(c))
        takeLineEnd();
    return field;
}

} // namespace ruk
