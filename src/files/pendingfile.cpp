// The atomic writer over the system-call seam: create unnamed, write all, sync, name, close, rename, sync the folder.
#include "pendingfile.h"
#include "systemcalls.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ruk {

namespace {

using testing::FileOperation;

// The file a write to path lands in: a symbolic link is followed, so the
// link stays and the file it points to is replaced. Empty for a loop.
QString finalTarget(const QString &path)
{
    constexpr int kMaxLinks = 40;
    QString target = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return {};
}

constexpr char kMarker[] = ".ruk-";
constexpr qsizetype kMarkerBytes = sizeof kMarker - 1;
constexpr qsizetype kRandomBytes = 6;
constexpr char kEnd = '~';

bool isRandomLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Beside the target, hidden, and named after it so a file left by a crash
// tells whose it was; a long name is cut so the rest still fits in a name.
QByteArray temporaryName(const QByteArray &target)
{
    constexpr qsizetype kKeptNameBytes = 200;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype nameStart = target.lastIndexOf('/') + 1;
    QByteArray name = target.left(nameStart) + '.' + target.mid(nameStart, kKeptNameBytes) + kMarker;
    for (int i = 0; i < kRandomBytes; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name + kEnd;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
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

// A writer holds a lock on its file until it lets it go, so one that is
// alive, in this process or another, keeps its file.
bool removeIfStray(int folder, const char *name, uid_t user)
{
    struct stat byName {};
    if (::fstatat(folder, name, &byName, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(byName.st_mode)
        || byName.st_uid != user || byName.st_nlink != 1)
        return false;
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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

} // namespace

bool PendingFile::create(const QString &path)
{
    const QString target = finalTarget(path);
    if (target.isEmpty())
        return fail(ELOOP);
    m_target = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(m_target.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
    // A file the player may not change is not replaced behind its back.
    if (exists && ::access(m_target.constData(), W_OK) != 0)
        return fail(errno);

    m_folder = folderOf(m_target);
    // Strays that a killed writer left in this folder go before a new one can come.
    removeStrayTemporaries(QFile::decodeName(m_folder));

    // Nobody else may read the new bytes before they carry the old file's rights.
    const mode_t mode = exists ? 0600 : 0666;
    m_fd = systemOpen(FileOperation::Create, m_folder.constData(),
                      O_TMPFILE | O_WRONLY | O_CLOEXEC | O_NOCTTY, mode);
    if (m_fd >= 0 && !unnamedFilesCanBeNamed()) {
        ::close(m_fd);
        m_fd = -1;
        errno = EOPNOTSUPP;
    }
    if (m_fd < 0 && errno != EOPNOTSUPP)
        return fail(errno);

    constexpr int kAttempts = 16;
    for (int attempt = 0; m_fd < 0 && attempt < kAttempts; ++attempt) {
        m_temporary = temporaryName(m_target);
        m_fd = systemOpen(FileOperation::Create, m_temporary.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int error = errno;
        m_temporary.clear(); // not ours: nothing to remove
        return fail(error);
    }
    // Held until the file is closed: a cleaner in another process leaves it.
    // Only a help, so a file system without locks is no failure.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (exists)
        ::fchmod(m_fd, existing.st_mode & 07777);
    return true;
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
    if (systemSync(m_fd) != 0)
        return fail(errno);
    // Named only now, when nothing but the rename is left to do.
    constexpr int kAttempts = 16;
    for (int attempt = 0; m_temporary.isEmpty() && attempt < kAttempts; ++attempt) {
        const QByteArray name = temporaryName(m_target);
        if (systemLink(m_fd, name.constData()) == 0)
            m_temporary = name;
        else if (errno != EEXIST)
            return fail(errno);
    }
    if (m_temporary.isEmpty())
        return fail(EEXIST);
    const int fd = m_fd;
    m_fd = -1;
    if (systemClose(fd) != 0)
        return fail(errno);
    if (systemRename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    // Some file systems cannot sync a folder (EINVAL), and a folder that may be
    // written but not read cannot be opened for it (EACCES): nothing more to do there.
    if (systemSyncFolder(m_folder.constData()) != 0 && errno != EINVAL && errno != EACCES)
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
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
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
    const int listFd = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    DIR *entries = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!entries) {
        if (listFd >= 0)
            ::close(listFd);
        ::close(folderFd);
        return 0;
    }
    const uid_t user = ::geteuid();
    int removed = 0;
    while (const dirent *entry = ::readdir(entries)) {
        if (isTemporaryName(QByteArray(entry->d_name)) && removeIfStray(folderFd, entry->d_name, user))
            ++removed;
    }
    ::closedir(entries);
    ::close(folderFd);
    return removed;
}

} // namespace ruk
