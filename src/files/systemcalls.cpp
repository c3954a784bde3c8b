// The seam between record files and the system: straight calls, unless a test put a fault there.
#include "systemcalls.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace ruk {

namespace {

using testing::FileFault;
using testing::FileOperation;
using testing::ScopedFault;

// Bytes the next output file accepts before it refuses; negative for no limit.
qint64 g_writeBudget = -1;

// The faults tests have put in place, newest first.
ScopedFault *g_faults = nullptr;

int errorNumber(FileFault fault)
{
    switch (fault) {
    case FileFault::NoSpace:
        return ENOSPC;
    case FileFault::NoAccess:
        return EACCES;
    case FileFault::IsFolder:
        return EISDIR;
    case FileFault::NoUnnamed:
        return EOPNOTSUPP;
    case FileFault::IoError:
    case FileFault::ShortWrite:
    case FileFault::KilledBefore:
    case FileFault::KilledAfter:
        break;
    }
    return EIO;
}

[[noreturn]] void killed()
{
    ::raise(SIGKILL);
    std::_Exit(128 + SIGKILL); // not reached: SIGKILL cannot be caught
}

// With no fault alive, one test of a pointer is all the seam adds.
const ScopedFault *faultFor(FileOperation operation)
{
    if (!g_faults) [[likely]]
        return nullptr;
    return ScopedFault::take(operation);
}

int failWith(const ScopedFault *fault)
{
    if (fault->fault() == FileFault::KilledBefore)
        killed();
    errno = errorNumber(fault->fault());
    return -1;
}

// Whether the fault lets the call reach the system first.
bool after(const ScopedFault *fault)
{
    return fault && fault->fault() == FileFault::KilledAfter;
}

template<typename Result>
Result thenKill(const ScopedFault *fault, Result result)
{
    if (after(fault))
        killed();
    return result;
}

} // namespace

int systemOpen(FileOperation operation, const char *path, int flags, mode_t mode)
{
    const auto *fault = faultFor(operation);
    if (fault && !after(fault))
        return failWith(fault);
    return thenKill(fault, ::open(path, flags, mode));
}

ssize_t systemWrite(int fd, const char *data, size_t size)
{
    const auto *fault = faultFor(FileOperation::Write);
    if (fault && !after(fault)) {
        if (fault->fault() != FileFault::ShortWrite || size == 0)
            return failWith(fault);
        size = size > 1 ? size / 2 : size;
    }
    return thenKill(fault, ::write(fd, data, size));
}

int systemSync(int fd)
{
    const auto *fault = faultFor(FileOperation::Sync);
    if (fault && !after(fault))
        return failWith(fault);
    return thenKill(fault, ::fsync(fd));
}

int systemLink(int fd, const char *to)
{
    const auto *fault = faultFor(FileOperation::Link);
    if (fault && !after(fault))
        return failWith(fault);
    // Only the magic link lets a user without CAP_DAC_READ_SEARCH name an open file.
    char from[32];
    std::snprintf(from, sizeof from, "/proc/self/fd/%d", fd);
    return thenKill(fault, ::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW));
}

int systemClose(int fd)
{
    const auto *fault = faultFor(FileOperation::Close);
    if (fault && !after(fault)) {
        // The descriptor is gone all the same, as after a real failed close.
        ::close(fd);
        return failWith(fault);
    }
    return thenKill(fault, ::close(fd));
}

int systemRename(const char *from, const char *to)
{
    const auto *fault = faultFor(FileOperation::Rename);
    if (fault && !after(fault))
        return failWith(fault);
    return thenKill(fault, ::rename(from, to));
}

int systemSyncFolder(const char *folder)
{
    const auto *fault = faultFor(FileOperation::SyncFolder);
    if (fault && !after(fault))
        return failWith(fault);
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    int result = fd < 0 ? -1 : ::fsync(fd);
    if (fd >= 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return thenKill(fault, result);
}

qint64 writeBudget()
{
    return g_writeBudget;
}

namespace testing {

ScopedWriteFailure::ScopedWriteFailure(qint64 bytesBeforeFailure) : m_previous(g_writeBudget)
{
    g_writeBudget = bytesBeforeFailure;
}

ScopedWriteFailure::~ScopedWriteFailure()
{
    g_writeBudget = m_previous;
}

ScopedFault::ScopedFault(FileOperation operation, FileFault fault, int call)
    : m_next(g_faults), m_operation(operation), m_fault(fault), m_call(call)
{
    g_faults = this;
}

ScopedFault::~ScopedFault()
{
    // Usually the newest, but any order of going is allowed.
    for (ScopedFault **link = &g_faults; *link; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
}

const ScopedFault *ScopedFault::take(FileOperation operation)
{
    const ScopedFault *chosen = nullptr;
    for (ScopedFault *fault = g_faults; fault; fault = fault->m_next) {
        if (fault->m_operation != operation)
            continue;
        if (++fault->m_seen == fault->m_call && !chosen) {
            fault->m_hit = true;
            chosen = fault;
        }
    }
    return chosen;
}

} // namespace testing

} // namespace ruk
