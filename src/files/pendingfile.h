// The atomic writer: a new file that takes its target's place only once all of it is on the medium.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace ruk {

// A new file that takes its target's place only once every byte is on the
// medium. It is written without a name in the target's folder (O_TMPFILE),
// named beside the target only once synced, renamed over it, and the folder
// synced too. Where the file system has no unnamed files, it is written under
// its temporary name from the start. Either way a process killed on the way
// leaves at most that temporary name, which removeStrayTemporaries() knows as
// its own; whatever fails on the way, the new file goes and the target stays
// as it was. A target that is a symbolic link keeps its link: the file it
// points to is replaced. A replaced file keeps its permissions. (The Qt save
// file will not do here: it renames even when pushing the bytes to the medium
// or closing the file failed, which is where a full network or quota-bound
// disk first says so, and the target is then replaced by a file missing its
// end.)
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
    // Pushes the bytes to the medium, closes the file and renames it over the
    // target. When only the folder's sync fails, the target is already new
    // but may not stay so after a power cut; that is reported as a failure.
    bool commit();

    // The system's error number of the failure, 0 when none.
    int error() const { return m_error; }

private:
    bool fail(int error);
    void discard();

    QByteArray m_target;
    QByteArray m_folder;
    QByteArray m_temporary; // empty while the new file has no name
    int m_fd = -1;
    int m_error = 0;
};

// Whether a name in a folder is one PendingFile gives its temporary files:
// ".<target's name>.ruk-<six letters or digits>~". A player's own file is not
// named so, and the leading dot keeps it out of the file lists.
bool isTemporaryName(const QByteArray &name);

// Removes from the folder the temporary files a killed writer left: only
// entries with a temporary name that are plain files (no link is followed),
// owned by this user, with no second name, and not held by a writer that is
// still at work. Gives how many went.
int removeStrayTemporaries(const QString &folder);

} // namespace ruk
