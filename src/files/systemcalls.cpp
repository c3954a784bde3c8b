// The seam between record files and the system: straight calls, unless a test put a fault there.
#include "systemcalls.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ruk {

namespace {

using testing::FileFault;
using testing::FileOperation;
using testing::ScopedFault;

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
    case FileFault::Stopped:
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

// Whether the call still reaches the system under the fault: a kill after it,
// or a stop, which holds the process here until it is continued.
bool reachesSystem(const ScopedFault *fault)
{
    if (fault && fault->fault() == FileFault::Stopped) {
        ::raise(SIGSTOP);
        return true;
    }
    return fault && fault->fault() == FileFault::KilledAfter;
}

template<typename Result>
Result thenKill(const ScopedFault *fault, Result result)
{
    if (fault && fault->fault() == FileFault::KilledAfter)
        killed();
    return result;
}

} // namespace

int systemOpen(FileOperation operation, int folder, const char *path, int flags, mode_t mode)
{
    const auto *fault = faultFor(operation);
    if (fault && !reachesSystem(fault))
        return failWith(fault);
    return thenKill(fault, ::openat(folder, path, flags, mode));
}

ssize_t systemWrite(int fd, const char *data, size_t size)
{
    const auto *fault = faultFor(FileOperation::Write);
    if (fault && !reachesSystem(fault)) {
        if (fault->fault() != FileFault::ShortWrite || size == 0)
            return failWith(fault);
        size = size > 1 ? size / 2 : size;
    }
    return thenKill(fault, ::write(fd, data, size));
}

int systemSync(int fd)
{
    const auto *fault = faultFor(FileOperation::Sync);
    if (fault && !reachesSystem(fault))
        return failWith(fault);
    return thenKill(fault, ::fsync(fd));
}

int systemLink(int fd, int folder, const char *to)
{
    const auto *fault = faultFor(FileOperation::Link);
    if (fault && !reachesSystem(fault))
        return failWith(fault);
    // Only the magic link lets a user without CAP_DAC_READ_SEARCH name an open file.
    char from[32];
    std::snprintf(from, sizeof from, "/proc/self/fd/%d", fd);
    return thenKill(fault, ::linkat(AT_FDCWD, from, folder, to, AT_SYMLINK_FOLLOW));
}

int systemClose(int fd)
{
    const auto *fault = faultFor(FileOperation::Close);
    if (fault && !reachesSystem(fault)) {
        // The descriptor is gone all the same, as after a real failed close.
        ::close(fd);
        return failWith(fault);
    }
    return thenKill(fault, ::close(fd));
}

int systemRename(int folder, const char *from, const char *to)
{
    const auto *fault = faultFor(FileOperation::Rename);
    if (fault && !reachesSystem(fault))
        return failWith(fault);
    return thenKill(fault, ::renameat(folder, from, folder, to));
}

int systemSyncFolder(int folder)
{
    const auto *fault = faultFor(FileOperation::SyncFolder);
    if (fault && !reachesSystem(fault))
        return failWith(fault);
    // The folder may be held for finding names only (O_PATH), which cannot be synced.
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    int result = fd < 0 ? -1 : ::fsync(fd);
    if (fd >= 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return thenKill(fault, result);
}

int systemLock(int fd, int operation)
{
    const auto *fault = faultFor(FileOperation::Lock);
    if (fault && !reachesSystem(fault))
        return failWith(fault);
    return thenKill(fault, ::flock(fd, operation));
}

namespace testing {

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
