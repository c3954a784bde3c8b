// Text record files: one value a line in code page 1250, read back one field at a time.
#pragma once

#include "codepage.h"
#include "fieldreader.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QIODevice;

namespace ruk {

// One record file, open for writing or for reading. At most one is open in
// the whole program at any moment: opening while another object holds a file
// fails. The file is closed when the object goes, on every path.
//
// Opening a record file that already holds a file closes that one first.
// Record files belong to the user-interface thread.
//
// Writing goes to a temporary file beside the target, which closeFile()
// pushes to the medium, closes and renames over it (see pendingfile.h). A file
// that is not closed with closeFile(), or whose writing failed anywhere (a
// short write is carried on, not taken as the end), leaves the target exactly
// as it was and no temporary file behind. A target that is a symbolic link
// keeps its link: the file it points to is replaced, where the system would
// follow the link for the player's own open. A replaced file keeps its
// permissions, and its group where the system allows it.
class TextRecordFile {
public:
    using ReadFailure = ruk::ReadFailure;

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

    // Writes the text in code page 1250 and CR LF, so that it reads back as
    // one field equal to it (see wholeField): a name with a comma stays one
    // name. Every value that reads back as itself is written as it stands.
    bool writeValue(const QString &text);
    // Writes the text as it stands: for the lines of a format whose blank at
    // the start the reader is meant to drop.
    bool writeUnquoted(const QString &text);

    // The next field, taken by the field rule (see FieldReader) and converted
    // from code page 1250: a quoted field runs to the next double quote, line
    // ends included (when the file ends before any closing quote, it ends at
    // its first line end instead).
    std::optional<QString> readField();
    // Why the last readField() gave nothing.
    ReadFailure readFailure() const;

    // Closes the file. For a written file, true only when every value is in
    // the file under its name and the folder holds that name on the medium;
    // a failure before the rename leaves the target as it was.
    bool closeFile();
    // Closes whatever record file is open anywhere, as closeFile() does.
    static void closeAllFiles();

    bool isOpen() const;

    // The system's error number of the last open, write or close that failed;
    // 0 when the last one succeeded or failed for a reason of its own (an
    // empty path, a file already open elsewhere).
    int lastError() const;
    // Whether the last closeFile() put the new file under the target's name.
    // It may have failed all the same, after the rename (the folder's sync):
    // the target then holds every value, but may lose its new name in a power cut.
    bool targetReplaced() const;

private:
    bool writeLine(const QByteArray &value);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ruk
