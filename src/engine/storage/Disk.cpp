/*
 * Puts a possible made-up failure in front of each system call. Every method first asks `refused`;
 * on true it returns -1 with errno set and never reaches the system, otherwise it hands back the
 * system's own result and errno. Callers therefore handle both kinds of failure by the same path.
 */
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
    // An empty std::function throws when called, so it is tested first.
    if (!_fault || !_fault(operation)) return false;
    errno = operation == Operation::fileChange ? ENOSPC : EIO;
    return true;
}

// mkostemp writes the name it chose into `pattern`; a refused call leaves the pattern unchanged.
int Disk::makeTemporary(char* pattern, int flags) {
    return refused() ? -1 : ::mkostemp(pattern, flags);
}

int Disk::open(const char* path, int flags, mode_t mode) {
    return refused() ? -1 : ::open(path, flags, mode);
}

int Disk::mkdir(const char* path, mode_t mode) {
    return refused() ? -1 : ::mkdir(path, mode);
}

// May write fewer bytes than asked, so `writeAll` in Files.cpp calls it until none are left.
ssize_t Disk::write(int descriptor, const void* bytes, std::size_t size) {
    return refused() ? -1 : ::write(descriptor, bytes, size);
}

int Disk::fsync(int descriptor) {
    return refused() ? -1 : ::fsync(descriptor);
}

// The same system call as `fsync`, but announced as a folder flush, so that a fault can tell them
// apart.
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

int Disk::openToRead(const char* path) {
    return refused(Operation::read) ? -1 : ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int Disk::fstat(int descriptor, struct stat* status) {
    return refused(Operation::read) ? -1 : ::fstat(descriptor, status);
}

ssize_t Disk::read(int descriptor, void* bytes, std::size_t size) {
    return refused(Operation::read) ? -1 : ::read(descriptor, bytes, size);
}

} // namespace vevizir::inline engine
