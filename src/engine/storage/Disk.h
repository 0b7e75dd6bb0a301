#pragma once

#include <cstddef>
#include <functional>
#include <sys/types.h>

// Every change that the game makes to a file goes through these calls, which do what the system's calls of the same
// names do. Before each one, the disk's fault, when one is set, may make it fail with ENOSPC, as a full disk would:
// tests set one to fail each write in turn, and so reach every state in between.
namespace vevizir::inline engine::disk {

// Answers true when the operation at hand is to fail. Null lets every one through, as it is outside tests.
using Fault = std::function<bool()>;
void setFault(Fault fault);

ssize_t write(int descriptor, const void* bytes, std::size_t size);
int fsync(int descriptor);
int rename(const char* from, const char* to);

} // namespace vevizir::inline engine::disk
