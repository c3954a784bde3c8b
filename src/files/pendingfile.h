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
// its own; whatever fails before the rename, the new file goes and the target
// stays as it was. The new file holds its lock from its making until the
// rename is done, so no clean-up, in this process or another, takes it away.
//
// A target that is a symbolic link keeps its link: the file it points to is
// replaced. The links are followed by the system, one at a time, only where
// it would follow them for the player's own open of the path: a link that
// another user planted in a sticky shared folder such as /tmp is refused
// (fs.protected_symlinks), as it is to the player's own shell, and ".." in a
// link's text means the folder above where the link leads, not a piece of
// text taken away. A replaced file keeps its permissions, and its group where
// the system lets the player give it that group.
//
// (The Qt save file will not do here: it renames even when pushing the bytes
// to the medium or closing the file failed, which is where a full network or
// quota-bound disk first says so, and the target is then replaced by a file
// missing its end.)
class PendingFile {
public:
    PendingFile() = default;
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;
    // Unless committed, the temporary file goes and the target stays.
    ~PendingFile();

    // Fails when the target is anything but a plain file, may not be changed,
    // lies behind a link the system would not follow, or no new file can be
    // made beside it.
    bool create(const QString &path);
    // After create(): the target as it is now, opened for reading, for a new
    // file that continues it. -1 with errno set when it cannot be opened;
    // ENOENT when there is no target yet.
    int openTarget() const;
    // All of the bytes, however many calls the system takes for them.
    bool write(const char *data, qint64 size);
    // Pushes the bytes to the medium, closes the file and renames it over the
    // target, then syncs the folder. True only when all of that went through.
    // Once the rename is done the target holds the new file (replaced() says
    // so) whatever comes after: a folder sync that fails then, or the last
    // close, is still a failure, since the new name may not outlive a power cut.
    bool commit();

    // Whether the target now holds the new file.
    bool replaced() const { return m_replaced; }
    // The system's error number of the failure, 0 when none.
    int error() const { return m_error; }

private:
    bool fail(int error);
    void discard();

    int m_folder = -1;      // the target's folder, as the system found it
    QByteArray m_name;      // the target's name in that folder
    bool m_exists = false;  // whether the target was there at create()
    QByteArray m_temporary; // empty while the new file has no name
    int m_fd = -1;
    int m_error = 0;
    bool m_replaced = false;
};

// Whether a name in a folder is one PendingFile gives its temporary files:
// ".<target's name>.ruk-<six letters or digits>~". A player's own file is not
// named so, and the leading dot keeps it out of the file lists.
bool isTemporaryName(const QByteArray &name);

// Removes from the folder the temporary files a killed writer left: only
// entries with a temporary name that are plain files (no link is followed),
// owned by this user, with no second name, and not held by a writer that is
// still at work. A stray the player may write but not read goes too. Gives
// how many went. It takes no lock but the strays' own, and waits for none.
int removeStrayTemporaries(const QString &folder);

} // namespace ruk
