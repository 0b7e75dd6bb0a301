#include "engine/storage/Disk.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace vevizir::inline engine::disk {
namespace {

Fault& fault() {
    static Fault set;
    return set;
}

bool refused() {
    if (!fault() || !fault()()) return false;
    errno = ENOSPC;
    return true;
}

} // namespace

void setFault(Fault newFault) {
    fault() = std::move(newFault);
}

ssize_t write(int descriptor, const void* bytes, std::size_t size) {
    return refused() ? -1 : ::write(descriptor, bytes, size);
}

int fsync(int descriptor) {
    return refused() ? -1 : ::fsync(descriptor);
}

int rename(const char* from, const char* to) {
    return refused() ? -1 : std::rename(from, to);
}

} // namespace vevizir::inline engine::disk
