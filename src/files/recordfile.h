// Text record files: one value a line in code page 1250, read back one field at a time.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>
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

// Whether the code page 1250 converter is there. Without it no record file
// opens (and the reason goes once to the warning log).
bool recordEncodingAvailable();

// Text to code page 1250. A character the code page cannot hold (an arrow, an
// emoji, a lone surrogate) becomes one '?', as the converters of the game's
// own era wrote it; every other character is kept, so such a value still
// reads back as one field of the same length in characters (emoji included).
QByteArray encodeRecordText(const QString &text);
// Code page 1250 to text; every byte value gives one character.
QString decodeRecordText(const QByteArray &bytes);

// One record file, open for writing or for reading. At most one is open in
// the whole program at any moment: opening while another object holds a file
// fails. The file is closed when the object goes, on every path.
//
// Opening a record file that already holds a file closes that one first.
// Record files belong to the user-interface thread.
//
// Writing goes to a temporary file beside the target, which closeFile()
// pushes to the medium, closes and renames over it. A file that is not closed
// with closeFile(), or whose writing failed anywhere (a short write is carried
// on, not taken as the end), leaves the target exactly as it was and no
// temporary file behind. A target that is a symbolic link keeps its link: the
// file it points to is replaced. A replaced file keeps its permissions.
class TextRecordFile {
public:
    enum class ReadFailure {
        None,
        EndOfFile, // no field left
        Damaged,   // a read would take more than kMaxFieldBytes
        ReadError, // the medium refused to give the bytes
        NotOpen,   // nothing open for reading
    };

    TextRecordFile();
    ~TextRecordFile();
    TextRecordFile(const TextRecordFile &) = delete;
    TextRecordFile &operator=(const TextRecordFile &) = delete;

    // Empties the file (on closeFile) or creates it. Fails for an empty or
    // broken path, a missing folder, a name that is a folder or anything but a
    // plain file, and a place that cannot be written.
    bool openForOutput(const QString &path);
    // Continues after the last byte of the file, or creates it. Fails as above,
    // and when the existing file cannot be read.
    bool openForAppend(const QString &path);
    // Reads a plain file from its first byte. Fails for a missing or unreadable
    // file, and for folders, pipes and devices (never waiting on them).
    bool openForInput(const QString &path);
    // Reads bytes held in memory as if they were a file.
    bool openForInputBytes(const QByteArray &bytes);
    // Reads from a device that is already open for reading; the record file
    // takes it over and closes it with itself.
    bool openForInputDevice(std::unique_ptr<QIODevice> device);

    // Writes the text in code page 1250 and CR LF.
    bool writeValue(const QString &text);

    // The next field: leading spaces skipped; a quoted field runs to the next
    // double quote, line ends included, and the rest up to the comma or line
    // end is dropped (when the file ends before any closing quote, the field
    // ends at its first line end instead); otherwise up to the next comma or
    // line end, spaces at its end kept. A line end is CR LF, CR or LF; a blank
    // line is one empty field.
    std::optional<QString> readField();
    // Why the last readField() gave nothing.
    ReadFailure readFailure() const;

    // Closes the file. For a written file, true only when every value is in
    // the file under its name; otherwise the target stays as it was.
    bool closeFile();
    // Closes whatever record file is open anywhere, as closeFile() does.
    static void closeAllFiles();

    bool isOpen() const;

    // The system's error number of the last open, write or close that failed;
    // 0 when the last one succeeded or failed for a reason of its own (an
    // empty path, a file already open elsewhere).
    int lastError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

namespace testing {

// While one of these lives, each record file opened for writing takes the
// given number of bytes through writeValue() and then refuses the rest, as a
// full medium would.
class ScopedWriteFailure {
public:
    explicit ScopedWriteFailure(qint64 bytesBeforeFailure);
    ~ScopedWriteFailure();
    ScopedWriteFailure(const ScopedWriteFailure &) = delete;
    ScopedWriteFailure &operator=(const ScopedWriteFailure &) = delete;

private:
    qint64 m_previous;
};

// The calls to the system that record files make, where a fault can be put.
enum class FileOperation {
    OpenToRead, // an existing file, for input or for the old part of an append
    Create,     // the new file that will take the target's place
    Write,      // one write of bytes to the new file
    Sync,       // pushing the new file's bytes to the medium
    Close,      // closing the new file, the last chance for the medium to refuse
    Rename,     // the new file over the target: after this the target is new
};

enum class FileFault {
    NoSpace,    // ENOSPC
    NoAccess,   // EACCES
    IsFolder,   // EISDIR
    IoError,    // EIO
    ShortWrite, // a write takes half of its bytes (at least one); elsewhere EIO
};

// While one of these lives, the call-th call of the operation (counting from
// 1 from when this was made) fails with the fault, and no other call does.
// They may be nested; each counts calls on its own. With none alive the
// calls go straight to the system.
class ScopedFault {
public:
    ScopedFault(FileOperation operation, FileFault fault, int call = 1);
    ~ScopedFault();
    ScopedFault(const ScopedFault &) = delete;
    ScopedFault &operator=(const ScopedFault &) = delete;

    // Whether the failing call came.
    bool hit() const { return m_hit; }

    // For the file layer: whether this call of the operation is to fail, and
    // how. Null when it is not.
    static const ScopedFault *take(FileOperation operation);
    FileFault fault() const { return m_fault; }

private:
    ScopedFault *m_next;
    FileOperation m_operation;
    FileFault m_fault;
    int m_call;
    int m_seen = 0;
    bool m_hit = false;
};

} // namespace testing

} // namespace ruk
