#pragma once

#include <functional>
#include <memory>
#include <string>

struct sqlite3_vfs;

namespace vevizir::server {

// The database reaches the disk through a VFS of its own, which is the system's but for one thing: before each write,
// sync and truncation of a file, the disk's fault, when it has one, may make that call fail as it would on a full
// disk. Tests hand in one that fails each write in turn, and so reach every state in between. Whatever hosts the
// server owns its disk and hands it in.
class Disk {
public:
    // Answers true when the operation at hand is to fail. Null lets every one through, as it is outside tests. It is
    // called on the server's threads.
    using Fault = std::function<bool()>;

    // Registers the VFS, under a name of its own. Throws std::runtime_error when SQLite refuses it.
    explicit Disk(Fault fault = nullptr);
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    // No database may still be open on it.
    ~Disk();

    // The name by which a database is opened on it.
    const char* vfs() const { return _name.c_str(); }

    bool refuses() const { return _fault && _fault(); }

private:
    const Fault _fault;
    const std::string _name;
    const std::unique_ptr<sqlite3_vfs> _vfs;
};

} // namespace vevizir::server
