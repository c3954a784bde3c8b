// For tests only: faults put into the calls that record files make, as a full or failing disk would.
#pragma once

#include <QtGlobal>

namespace ruk::testing {

// The calls to the system that record files make, where a fault can be put.
enum class FileOperation {
    OpenToRead, // an existing file, for input or for the old part of an append
    Create,     // the new file that will take the target's place (unnamed where the system allows)
    Write,      // one write of bytes to the new file
    Sync,       // pushing the new file's bytes to the medium
    Link,       // naming the unnamed new file beside the target
    Close,      // closing the new file, the last chance for the medium to refuse
    Rename,     // the new file over the target: after this the target is new
    SyncFolder, // pushing the folder's new entry to the medium
    Lock,       // one try at a lock: the score files' lock, or the new file's own
};

enum class FileFault {
    NoSpace,    // ENOSPC
    NoAccess,   // EACCES
    IsFolder,   // EISDIR
    IoError,    // EIO
    ShortWrite, // a write takes half of its bytes (at least one); elsewhere EIO
    NoUnnamed,  // EOPNOTSUPP, as a file system without unnamed files answers
    // The process is killed with SIGKILL just before the call reaches the
    // system, or just after it returns: no failure, the end of the process.
    KilledBefore,
    KilledAfter,
    // The process stops (SIGSTOP) just before the call reaches the system, and
    // makes it once continued: a writer held at that moment, as a slow disk
    // or a debugger holds it, while another process acts.
    Stopped,
};

// While one of these lives, the call-th call of the operation (counting from
// 1 from when this was made) fails with the fault, and no other call does.
// They may be nested; each counts calls on its own. With none alive the
// calls go straight to the system.
class ScopedFault {
public:
    ScopedFault(FileOperation operation, FileFault fault, int call = 1);
    ~ScopedFault();
    ScopedFault(const ScopedFault &) = delete;
    ScopedFault &operator=(const ScopedFault &) = delete;

    // Whether the failing call came.
    bool hit() const { return m_hit; }

    // For the file layer: whether this call of the operation is to fail, and
    // how. Null when it is not.
    static const ScopedFault *take(FileOperation operation);
    FileFault fault() const { return m_fault; }

private:
    ScopedFault *m_next;
    FileOperation m_operation;
    FileFault m_fault;
    int m_call;
    int m_seen = 0;
    bool m_hit = false;
};

} // namespace ruk::testing
