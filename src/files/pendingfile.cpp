// The atomic writer over the system-call seam: find the target as the system does, create unnamed, write all, sync, name, close, rename, sync the folder.
#include "pendingfile.h"
#include "systemcalls.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ruk {

namespace {

using testing::FileOperation;

constexpr char kMarker[] = ".ruk-";
constexpr qsizetype kMarkerBytes = sizeof kMarker - 1;
constexpr qsizetype kRandomBytes = 6;
constexpr char kEnd = '~';

bool isRandomLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Hidden, and named after the target so a file left by a crash tells whose it
// was; a long name is cut so the rest still fits in a name.
QByteArray temporaryName(const QByteArray &target)
{
    constexpr qsizetype kKeptNameBytes = 200;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = '.' + target.left(kKeptNameBytes) + kMarker;
    for (int i = 0; i < kRandomBytes; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name + kEnd;
}

// A file opened with O_TMPFILE can be named only through /proc; without it
// (a bare chroot, some sandboxes) the file is written under its name instead.
bool unnamedFilesCanBeNamed()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void closeKeepingErrno(int fd)
{
    const int error = errno;
    ::close(fd);
    errno = error;
}

// Whether the system follows the link `name` in `folder` for this process, and
// if so its text. The system is asked, not the link's owner or mode: it alone
// knows its rules (fs.protected_symlinks refuses, in a sticky folder that
// others may write, a link neither this user nor the folder's owner made). A
// link that leads to nothing yet is followed, as the player's own `echo >`
// follows it and makes the file. False with errno set when it is not followed;
// EAGAIN when the link changed while it was read.
bool followLink(int folder, const QByteArray &name, const struct stat &link, QByteArray &text)
{
    const int probe = ::openat(folder, name.constData(), O_PATH | O_CLOEXEC);
    if (probe >= 0)
        ::close(probe);
    else if (errno != ENOENT)
        return false;
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlinkat(folder, name.constData(), buffer.data(), size_t(buffer.size()));
    if (length < 0)
        return false;
    if (length == buffer.size()) {
        errno = ENAMETOOLONG;
        return false;
    }
    struct stat again {};
    if (::fstatat(folder, name.constData(), &again, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(again, link)) {
        errno = EAGAIN;
        return false;
    }
    text = buffer.left(length);
    return true;
}

// The folder that a write to `path` lands in, opened for finding names, and
// the name there. Found one link at a time, the way the system finds it for
// the player's own open: it opens each folder on the way, so links inside the
// path and ".." after them mean what they mean to it, and it is asked whether
// it follows each link at the end (see followLink); a link's text is handed
// back to it from the link's own folder. -1 with errno set when the path leads
// nowhere a file could be written.
int findTarget(const QByteArray &path, QByteArray &name)
{
    constexpr int kMaxLinks = 40;
    int base = AT_FDCWD;
    QByteArray rest = path;
    for (int links = 0;; ++links) {
        const qsizetype slash = rest.lastIndexOf('/');
        // "folder/." keeps the folder's last part a step inside the path, as
        // it is for the open of the file itself.
        const QByteArray folderPath = slash < 0 ? QByteArray(".") : rest.left(slash + 1) + '.';
        name = rest.mid(slash + 1);
        const int folder = ::openat(base, folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) {
            if (base != AT_FDCWD)
                closeKeepingErrno(base);
            return -1;
        }
        int error = 0;
        struct stat entry {};
        QByteArray text;
        if (rest.isEmpty())
            error = ENOENT;
        else if (name.isEmpty() || name == "." || name == "..")
            error = EISDIR;
        else if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            error = errno == ENOENT ? 0 : errno; // none there yet: a new file
        else if (!S_ISLNK(entry.st_mode))
            error = 0;
        else if (links == kMaxLinks)
            error = ELOOP;
        else if (!followLink(folder, name, entry, text))
            error = errno;
        else
            error = -1; // followed: on from the link's folder
        if (error == EAGAIN) {
            ::close(folder); // the link changed under us: look at the name again
            continue;
        }
        if (base != AT_FDCWD)
            ::close(base);
        if (error == 0)
            return folder;
        if (error > 0) {
            ::close(folder);
            errno = error;
            return -1;
        }
        base = folder;
        rest = text;
    }
}

// Removes a stray only when no writer holds it: a writer keeps a lock on its
// file until the rename is done, in this process or another. A stray the
// player may only write (made over a target of mode 0200) is opened for
// writing, which changes nothing in it.
bool removeIfStray(int folder, const char *name, uid_t user)
{
    struct stat byName {};
    if (::fstatat(folder, name, &byName, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(byName.st_mode)
        || byName.st_uid != user || byName.st_nlink != 1)
        return false;
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::openat(folder, name, O_RDONLY | kFlags);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(folder, name, O_WRONLY | kFlags);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat opened {};
    struct stat again {};
    if (::fstat(fd, &opened) == 0 && sameFile(opened, byName) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::fstatat(folder, name, &again, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(again, opened))
        removed = ::unlinkat(folder, name, 0) == 0;
    ::close(fd);
    return removed;
}

// `folder` is open for reading; it stays open.
int removeStraysIn(int folder)
{
    const int listFd = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR *entries = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!entries) {
        if (listFd >= 0)
            ::close(listFd);
        return 0;
    }
    const uid_t user = ::geteuid();
    int removed = 0;
    while (const dirent *entry = ::readdir(entries)) {
        if (isTemporaryName(QByteArray(entry->d_name)) && removeIfStray(folder, entry->d_name, user))
            ++removed;
    }
    ::closedir(entries);
    return removed;
}

} // namespace

PendingFile::~PendingFile()
{
    discard();
}

bool PendingFile::create(const QString &path)
{
    discard();
    m_error = 0;
    m_replaced = false;
    m_folder = findTarget(QFile::encodeName(path), m_name);
    if (m_folder < 0)
        return fail(errno);
    struct stat existing {};
    m_exists = ::fstatat(m_folder, m_name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (!m_exists && errno != ENOENT)
        return fail(errno);
    // A link that took the name since it was looked at is no plain file either.
    if (m_exists && !S_ISREG(existing.st_mode))
        return fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
    // A file the player may not change is not replaced behind its back.
    if (m_exists && ::faccessat(m_folder, m_name.constData(), W_OK, 0) != 0)
        return fail(errno);

    // Strays that a killed writer left in this folder go before a new one can
    // come. A folder that may not be listed keeps them.
    if (const int list = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY); list >= 0) {
        removeStraysIn(list);
        ::close(list);
    }

    // Nobody else may read the new bytes before they carry the old file's rights.
    const mode_t mode = m_exists ? 0600 : 0666;
    m_fd = systemOpen(FileOperation::Create, m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC | O_NOCTTY,
                      mode);
    if (m_fd >= 0 && !unnamedFilesCanBeNamed()) {
        ::close(m_fd);
        m_fd = -1;
        errno = EOPNOTSUPP;
    }
    if (m_fd < 0 && errno != EOPNOTSUPP)
        return fail(errno);
    // Held until the rename is done: a clean-up, here or in another process,
    // leaves a locked file alone. Only a help, so a file system without locks
    // is no failure.
    if (m_fd >= 0)
        systemLock(m_fd, LOCK_EX | LOCK_NB);

    constexpr int kAttempts = 16;
    int error = EEXIST;
    for (int attempt = 0; m_fd < 0 && attempt < kAttempts; ++attempt) {
        const QByteArray name = temporaryName(m_name);
        const int fd = systemOpen(FileOperation::Create, m_folder, name.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd < 0) {
            error = errno;
            if (error != EEXIST)
                break;
            continue;
        }
        // Named before it is locked, the file may look like a stray to a
        // clean-up in between. One that took the lock first, or already took
        // the name away, has it: a new name is tried.
        struct stat made {};
        struct stat named {};
        const bool lost = (systemLock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
                       || ::fstat(fd, &made) != 0
                       || ::fstatat(m_folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0
                       || !sameFile(made, named);
        if (lost) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_temporary = name;
    }
    if (m_fd < 0)
        return fail(error);
    if (m_exists) {
        // The group first, where the player may give it (a member of it):
        // changing it may clear the set-group-ID bit, which the mode puts back.
        struct stat made {};
        if (::fstat(m_fd, &made) == 0 && made.st_gid != existing.st_gid)
            (void)::fchown(m_fd, uid_t(-1), existing.st_gid);
        ::fchmod(m_fd, existing.st_mode & 07777);
    }
    return true;
}

int PendingFile::openTarget() const
{
    if (!m_exists) {
        errno = ENOENT;
        return -1;
    }
    return systemOpen(FileOperation::OpenToRead, m_folder, m_name.constData(),
                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

bool PendingFile::write(const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = systemWrite(m_fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return fail(errno);
        if (written == 0)
            return fail(ENOSPC); // no progress: the medium takes nothing more
        data += written;
        size -= written;
    }
    return true;
}

bool PendingFile::commit()
{
    if (m_fd < 0)
        return fail(EBADF);
    if (systemSync(m_fd) != 0)
        return fail(errno);
    // Named only now, when nothing but the rename is left to do.
    constexpr int kAttempts = 16;
    for (int attempt = 0; m_temporary.isEmpty() && attempt < kAttempts; ++attempt) {
        const QByteArray name = temporaryName(m_name);
        if (systemLink(m_fd, m_folder, name.constData()) == 0)
            m_temporary = name;
        else if (errno != EEXIST)
            return fail(errno);
    }
    if (m_temporary.isEmpty())
        return fail(EEXIST);
    // The close comes before the rename, since it is where some file systems
    // first report a failed write; a second handle keeps the lock past it, so
    // that no moment finds the named file unlocked.
    const int lock = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (lock < 0)
        return fail(errno);
    const int fd = m_fd;
    m_fd = lock;
    if (systemClose(fd) != 0)
        return fail(errno);
    if (systemRename(m_folder, m_temporary.constData(), m_name.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    m_replaced = true;
    m_fd = -1;
    if (systemClose(lock) != 0)
        return fail(errno);
    // Some file systems cannot sync a folder (EINVAL), and a folder that may be
    // written but not read cannot be opened for it (EACCES): nothing more to do there.
    if (systemSyncFolder(m_folder) != 0 && errno != EINVAL && errno != EACCES)
        return fail(errno);
    return true;
}

bool PendingFile::fail(int error)
{
    m_error = error;
    discard();
    return false;
}

void PendingFile::discard()
{
    // The name goes while the file is still held, so nobody else takes it for a stray.
    if (!m_temporary.isEmpty())
        ::unlinkat(m_folder, m_temporary.constData(), 0);
    m_temporary.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
}

bool isTemporaryName(const QByteArray &name)
{
    // "." + at least one byte of the target's name + marker + letters + end
    const qsizetype tail = kMarkerBytes + kRandomBytes + 1;
    if (name.size() < 2 + tail || !name.startsWith('.') || !name.endsWith(kEnd))
        return false;
    const qsizetype marker = name.size() - tail;
    if (name.mid(marker, kMarkerBytes) != kMarker)
        return false;
    for (qsizetype i = marker + kMarkerBytes; i < name.size() - 1; ++i)
        if (!isRandomLetter(name.at(i)))
            return false;
    return true;
}

int removeStrayTemporaries(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    const int folderFd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (folderFd < 0)
        return 0;
    const int removed = removeStraysIn(folderFd);
    ::close(folderFd);
    return removed;
}

} // namespace ruk
