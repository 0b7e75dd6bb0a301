#pragma once

#include <cstddef>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

namespace vevizir::inline engine {

// Every change that the game makes to its files goes through one of these calls, which do what the system's calls of
// the same names do: each making, writing, flushing, renaming and removal of a file or a folder, and each setting of a
// file's times; so do the reads of the files that it keeps its secrets in. Before each one, the disk's fault, when it
// has one, may make it fail: the flush of a folder and a read with EIO, as a failing disk would, and any other with
// ENOSPC, as a full one would. Tests hand in one that fails each operation in turn, and so reach every state in
// between. Whatever hosts the game owns its disks and hands them in.
class Disk {
public:
    // The flush of a folder comes after a write's new name is in place; a read is the opening of a file to read it, the
    // asking of its status or the reading itself; every other operation is a change to a file or a folder.
    enum class Operation { fileChange, folderFlush, read };
    // Answers true when the operation at hand is to fail. Null lets every one through, as it is outside tests.
    using Fault = std::function<bool(Operation)>;

    explicit Disk(Fault fault = nullptr) : _fault(std::move(fault)) {}
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    // That of mkostemp, which makes the file; `pattern` ends in XXXXXX.
    int makeTemporary(char* pattern, int flags);
    // Only to make a file, or to open one for writing.
    int open(const char* path, int flags, mode_t mode);
    int mkdir(const char* path, mode_t mode);
    ssize_t write(int descriptor, const void* bytes, std::size_t size);
    int fsync(int descriptor);
    // fsync of an open folder, by which the names in it reach the disk.
    int fsyncFolder(int descriptor);
    int rename(const char* from, const char* to);
    // renameat2 with RENAME_NOREPLACE: fails with EEXIST rather than replace a file.
    int renameNoReplace(const char* from, const char* to);
    int link(const char* from, const char* to);
    int unlink(const char* path);
    // With no times given: sets the file's to the present, as its use.
    int utimes(const char* path);

    // Opens a file to read it, without waiting for a writer should it be a pipe.
    int openToRead(const char* path);
    int fstat(int descriptor, struct stat* status);
    ssize_t read(int descriptor, void* bytes, std::size_t size);

private:
    bool refused(Operation operation = Operation::fileChange) const;

    const Fault _fault;
};

} // namespace vevizir::inline engine
