// The atomic writer over the system-call seam: create beside, write all, sync, close, rename.
#include "pendingfile.h"
#include "systemcalls.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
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

// Beside the target, named after it so a file left by a crash tells
// whose it was; a long name is cut so the suffix still fits in a name.
QByteArray temporaryName(const QByteArray &target)
{
    constexpr qsizetype kKeptNameBytes = 200;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype nameStart = target.lastIndexOf('/') + 1;
    QByteArray name = target.left(nameStart) + target.mid(nameStart, kKeptNameBytes) + '.';
    for (int i = 0; i < 6; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name + '~';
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

    // Nobody else may read the new bytes before they carry the old file's rights.
    const mode_t mode = exists ? 0600 : 0666;
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        m_temporary = temporaryName(m_target);
        m_fd = systemOpen(FileOperation::Create, m_temporary.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (m_fd >= 0)
            break;
        if (errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int error = errno;
        m_temporary.clear(); // not ours: nothing to remove
        return fail(error);
    }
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
    const int fd = m_fd;
    m_fd = -1;
    if (systemClose(fd) != 0)
        return fail(errno);
    if (systemRename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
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

} // namespace ruk
