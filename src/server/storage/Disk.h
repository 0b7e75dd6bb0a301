#pragma once

#include <functional>

// The database reaches the disk through a VFS of its own, which is the system's but for one thing: before each write,
// sync and truncation of a file, the disk's fault, when one is set, may make that call fail as it would on a full
// disk. Tests set one to fail each write in turn, and so reach every state in between.
namespace vevizir::server {

// Answers true when the operation at hand is to fail. Null lets every one through, as it is outside tests. It is
// called on the server's threads, so it is set while no database is open.
using DiskFault = std::function<bool()>;
void setDiskFault(DiskFault fault);

// The name of that VFS, which is registered at the first call.
const char* diskVfs();

} // namespace vevizir::server
