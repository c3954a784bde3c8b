// The atomic writer: a new file that takes its target's place only once all of it is on the medium.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace ruk {

// A new file written under a temporary name beside its target and renamed
// over it only once every byte is on the medium. Whatever fails on the way,
// the temporary file goes and the target stays as it was. A target that is a
// symbolic link keeps its link: the file it points to is replaced. A replaced
// file keeps its permissions. (The Qt save file will not do here: it renames
// even when pushing the bytes to the medium or closing the file failed, which
// is where a full network or quota-bound disk first says so, and the target
// is then replaced by a file missing its end.)
class PendingFile {
public:
    PendingFile() = default;
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;
    // Unless committed, the temporary file goes and the target stays.
    ~PendingFile() { discard(); }

    // Fails when the target is anything but a plain file, may not be changed,
    // or no new file can be made beside it.
    bool create(const QString &path);
    // All of the bytes, however many calls the system takes for them.
    bool write(const char *data, qint64 size);
    // Pushes the bytes to the medium, closes the file and renames it over the target.
    bool commit();

    // The system's error number of the failure, 0 when none.
    int error() const { return m_error; }

private:
    bool fail(int error);
    void discard();

    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    int m_error = 0;
};

} // namespace ruk
