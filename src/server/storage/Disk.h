#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

struct sqlite3_vfs;

namespace vevizir::server {

// The database reaches the disk through a VFS of its own, which is the system's but for one thing: before each write,
// sync and truncation of a file, the disk's fault, when it has one, may make that call fail as it would on a full
// disk. The server's other files are read through the calls below, which do what the system's calls of the same names
// do, unless the fault makes them fail with the error that it names. Tests hand in one that fails each operation in
// turn, and so reach every state in between. Whatever hosts the server owns its disk and hands it in.
class Disk {
public:
    // A change is a write, sync or truncation of the database; the others are the steps of reading a file.
    enum class Operation { change, open, status, read };
    // Answers the error number with which the operation at hand is to fail, or 0 to let it through; a change fails as
    // on a full disk, whatever the number. Null lets every one through, as it is outside tests. It is called on the
    // server's threads.
    using Fault = std::function<int(Operation)>;

    // Registers the VFS, under a name of its own. Throws std::runtime_error when SQLite refuses it.
    explicit Disk(Fault fault = nullptr);
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    // No database may still be open on it.
    ~Disk();

    // The name by which a database is opened on it.
    const char* vfs() const { return _name.c_str(); }

    // Whether the change at hand is to fail.
    bool refuses() const { return _fault && _fault(Operation::change) != 0; }

    // Opens a file to read it, without waiting for a writer should it be a pipe.
    int openToRead(const char* path) const;
    int fstat(int descriptor, struct stat* status) const;
    ssize_t read(int descriptor, void* bytes, std::size_t size) const;

private:
    // Sets errno when the operation is to fail.
    bool refused(Operation operation) const;

    const Fault _fault;
    const std::string _name;
    const std::unique_ptr<sqlite3_vfs> _vfs;
};

} // namespace vevizir::server
