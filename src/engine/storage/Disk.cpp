#include "engine/storage/Disk.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace vevizir::inline engine {

bool Disk::refused(Operation operation) const {
    if (!_fault || !_fault(operation)) return false;
    errno = operation == Operation::folderFlush ? EIO : ENOSPC;
    return true;
}

int Disk::makeTemporary(char* pattern, int flags) {
    return refused() ? -1 : ::mkostemp(pattern, flags);
}

int Disk::open(const char* path, int flags, mode_t mode) {
    return refused() ? -1 : ::open(path, flags, mode);
}

int Disk::mkdir(const char* path, mode_t mode) {
    return refused() ? -1 : ::mkdir(path, mode);
}

ssize_t Disk::write(int descriptor, const void* bytes, std::size_t size) {
    return refused() ? -1 : ::write(descriptor, bytes, size);
}

int Disk::fsync(int descriptor) {
    return refused() ? -1 : ::fsync(descriptor);
}

int Disk::fsyncFolder(int descriptor) {
    return refused(Operation::folderFlush) ? -1 : ::fsync(descriptor);
}

int Disk::rename(const char* from, const char* to) {
    return refused() ? -1 : std::rename(from, to);
}

int Disk::renameNoReplace(const char* from, const char* to) {
    return refused() ? -1 : ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int Disk::link(const char* from, const char* to) {
    return refused() ? -1 : ::link(from, to);
}

int Disk::unlink(const char* path) {
    return refused() ? -1 : ::unlink(path);
}

int Disk::utimes(const char* path) {
    return refused() ? -1 : ::utimes(path, nullptr);
}

} // namespace vevizir::inline engine
