// The seam between record files and the system: straight calls, unless a test put a fault there.
#include "systemcalls.h"

#include <cerrno>
#include <cstdio>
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
    case FileFault::IoError:
    case FileFault::ShortWrite:
        break;
    }
    return EIO;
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
    errno = errorNumber(fault->fault());
    return -1;
}

} // namespace

int systemOpen(FileOperation operation, const char *path, int flags, mode_t mode)
{
    if (const auto *fault = faultFor(operation))
        return failWith(fault);
    return ::open(path, flags, mode);
}

ssize_t systemWrite(int fd, const char *data, size_t size)
{
    if (const auto *fault = faultFor(FileOperation::Write)) {
        if (fault->fault() != FileFault::ShortWrite || size == 0)
            return failWith(fault);
        size = size > 1 ? size / 2 : size;
    }
    return ::write(fd, data, size);
}

int systemSync(int fd)
{
    if (const auto *fault = faultFor(FileOperation::Sync))
        return failWith(fault);
    return ::fsync(fd);
}

int systemClose(int fd)
{
    if (const auto *fault = faultFor(FileOperation::Close)) {
        // The descriptor is gone all the same, as after a real failed close.
        ::close(fd);
        return failWith(fault);
    }
    return ::close(fd);
}

int systemRename(const char *from, const char *to)
{
    if (const auto *fault = faultFor(FileOperation::Rename))
        return failWith(fault);
    return ::rename(from, to);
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
