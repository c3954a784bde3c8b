// The field rule of record files: one read takes one field from a stream of bytes.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

class QIODevice;

namespace ruk {

// One read may take at most this many bytes from a file: the spaces before the
// field, the field itself and, after a quoted field, the rest up to the comma
// or line end. A quoted field with no closing quote is searched to the end of
// the file before it is cut at its first line end, so that whole stretch
// counts. More than that is no file this game wrote, so the read fails as
// damaged rather than filling memory with it.
// (The fuzzing build lowers it so its short inputs reach that failure too.)
#ifdef RUK_MAX_FIELD_BYTES
inline constexpr qsizetype kMaxFieldBytes = RUK_MAX_FIELD_BYTES;
#else
inline constexpr qsizetype kMaxFieldBytes = qsizetype(64) * 1024;
#endif

// Why a read gave no field.
enum class ReadFailure {
    None,
    EndOfFile, // no field left
    Damaged,   // a read would take more than kMaxFieldBytes
    ReadError, // the medium refused to give the bytes
    NotOpen,   // nothing open for reading
};

// The bytes to write on a line so that one read gives back exactly these bytes.
// A value that reads back as itself as it stands (no comma, no line end, no
// blank or double quote at its start) is returned unchanged. Any other is put
// in double quotes; as a quoted field ends at the next double quote, those
// inside it become apostrophes first (also where that alone does the job).
QByteArray wholeField(const QByteArray &value);

// Takes fields from a device, a chunk at a time, in code page bytes: leading
// spaces skipped; a quoted field runs to the next double quote, line ends
// included, and the rest up to the comma or line end is dropped (when the
// file ends before any closing quote, the field ends at its first line end
// instead); otherwise up to the next comma or line end, spaces at its end
// kept. A line end is CR LF, CR or LF; a blank line is one empty field.
// Once a read fails, every later one fails the same way.
class FieldReader {
public:
    explicit FieldReader(QIODevice &device) : m_device(device) {}

    std::optional<QByteArray> next(ReadFailure &failure);

private:
    int peek();
    bool fill();
    bool take();
    void unread(const QByteArray &bytes);
    void takeLineEnd();
    std::optional<QByteArray> readOne();

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_taken = 0;
    bool m_atEnd = false;
    bool m_error = false;
    ReadFailure m_failure = ReadFailure::None;
};

} // namespace ruk
