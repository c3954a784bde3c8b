// The calls to the system that record files make, each a place where a test may put a fault.
#pragma once

#include "filefaults.h"

#include <QtGlobal>
#include <sys/types.h>

namespace ruk {

// Each does what the system call of its name does. Under a fault that a test
// put in place (see filefaults.h) it gives what the system would, -1 with
// errno set, before the real call is made, so the file system is left exactly
// as a refused call leaves it.
int systemOpen(testing::FileOperation operation, const char *path, int flags, mode_t mode = 0);
ssize_t systemWrite(int fd, const char *data, size_t size);
int systemSync(int fd);
// Gives the open file a name, as linkat() through /proc/self/fd does.
int systemLink(int fd, const char *to);
int systemClose(int fd);
int systemRename(const char *from, const char *to);
// Opens the folder, pushes its entries to the medium and closes it.
int systemSyncFolder(const char *folder);

// Bytes that a record file opened for writing now accepts through
// writeValue() before it refuses; negative for no limit.
qint64 writeBudget();

} // namespace ruk
