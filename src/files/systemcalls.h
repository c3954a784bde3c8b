// The calls to the system that record files make, each a place where a test may put a fault.
#pragma once

#include "filefaults.h"

#include <QtGlobal>
#include <sys/types.h>

namespace ruk {

// Each does what the system call of its name does. Under a fault that a test
// put in place (see filefaults.h) it gives what the system would, -1 with
// errno set, before the real call is made, so the file system is left exactly
// as a refused call leaves it. Names are taken relative to a folder's
// descriptor (AT_FDCWD for the working directory), as the *at() calls do.
int systemOpen(testing::FileOperation operation, int folder, const char *path, int flags, mode_t mode = 0);
ssize_t systemWrite(int fd, const char *data, size_t size);
int systemSync(int fd);
// Gives the open file a name in the folder, as linkat() through /proc/self/fd does.
int systemLink(int fd, int folder, const char *to);
int systemClose(int fd);
// Renames within one folder.
int systemRename(int folder, const char *from, const char *to);
// Opens the folder for reading, pushes its entries to the medium and closes it.
int systemSyncFolder(int folder);
// One try at a lock, as flock() does; `operation` holds LOCK_NB for a try that never waits.
int systemLock(int fd, int operation);

} // namespace ruk
