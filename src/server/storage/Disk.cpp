/*
 * Registers a VFS with SQLite that passes its calls on to the system's, and puts a fault check
 * before those that change a file. SQLite calls `open`, which lets the system open its own file
 * behind ours and then hands SQLite the table METHODS. From then on a call on the file goes
 * through `toFile`, and one on the VFS through `toSystem`. Each File keeps a pointer to its Disk,
 * so the Disk must outlive the files opened on it.
 */
#include "server/storage/Disk.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <unistd.h>

namespace vevizir::server {
namespace {

// Looked up once and kept. It stays the system's because the constructor below does not register
// ours as the default.
sqlite3_vfs& system() {
    static sqlite3_vfs* const found = sqlite3_vfs_find(nullptr);
    return *found;
}

// One open file: what SQLite sees, then, in the same allocation, the system's file that does the work.
struct File {
    // Must come first: SQLite holds a pointer to this member, which is cast back to File.
    sqlite3_file base;          // points to `methods`
    sqlite3_io_methods methods; // ours, of the system file's version
    const Disk* disk;           // whose fault it meets
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real();
}

// In METHODS, `Result` is deduced from the type of the field being filled; a direct call has to
// name it.
template <auto method, typename Result, typename... Arguments>
Result toFile(sqlite3_file* file, Arguments... arguments) {
    return (real(file)->pMethods->*method)(real(file), arguments...);
}

bool refused(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->disk->refuses();
}

template <auto method, typename Result, typename... Arguments>
Result toSystem(sqlite3_vfs*, Arguments... arguments) {
    // The system's call gets its own VFS, not ours, whose pAppData is a Disk.
    return (system().*method)(&system(), arguments...);
}

// What the system's calls answer when the disk is full.
int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    return refused(file) ? SQLITE_FULL : toFile<&sqlite3_io_methods::xWrite, int>(file, bytes, size, offset);
}

// A sync or truncation that is refused reports an I/O error of its own kind, where a write reports
// SQLITE_FULL.
int sync(sqlite3_file* file, int flags) {
    return refused(file) ? SQLITE_IOERR_FSYNC : toFile<&sqlite3_io_methods::xSync, int>(file, flags);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    return refused(file) ? SQLITE_IOERR_TRUNCATE : toFile<&sqlite3_io_methods::xTruncate, int>(file, size);
}

using Io = sqlite3_io_methods;
constexpr Io METHODS{.iVersion = 3,
                     .xClose = toFile<&Io::xClose>,
                     .xRead = toFile<&Io::xRead>,
                     .xWrite = write,
                     .xTruncate = truncate,
                     .xSync = sync,
                     .xFileSize = toFile<&Io::xFileSize>,
                     .xLock = toFile<&Io::xLock>,
                     .xUnlock = toFile<&Io::xUnlock>,
                     .xCheckReservedLock = toFile<&Io::xCheckReservedLock>,
                     .xFileControl = toFile<&Io::xFileControl>,
                     .xSectorSize = toFile<&Io::xSectorSize>,
                     .xDeviceCharacteristics = toFile<&Io::xDeviceCharacteristics>,
                     .xShmMap = toFile<&Io::xShmMap>,
                     .xShmLock = toFile<&Io::xShmLock>,
                     .xShmBarrier = toFile<&Io::xShmBarrier>,
                     .xShmUnmap = toFile<&Io::xShmUnmap>,
                     .xFetch = toFile<&Io::xFetch>,
                     .xUnfetch = toFile<&Io::xUnfetch>};

int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* opened, int flags, int* openedFlags) {
    File& file = *reinterpret_cast<File*>(opened);
    file.disk = static_cast<const Disk*>(vfs->pAppData);
    const int status = system().xOpen(&system(), name, file.real(), flags, openedFlags);
    // SQLite closes a file whose methods are set, even when opening it failed.
    file.base.pMethods = nullptr;
    if (const Io* own = file.real()->pMethods) {
        file.methods = METHODS;
        // An older system file lacks the later methods. With version 1, min(1, 3) gives 1, and
        // SQLite then never calls xShmMap or xFetch, which would lead to nothing.
        file.methods.iVersion = std::min(own->iVersion, METHODS.iVersion);
        file.base.pMethods = &file.methods;
    }
    return status;
}

using Vfs = sqlite3_vfs;
sqlite3_vfs makeVfs(const Disk& disk) {
    return {.iVersion = 2,
            .szOsFile = static_cast<int>(sizeof(File)) + system().szOsFile,
            .mxPathname = system().mxPathname,
            .zName = disk.vfs(),
            .pAppData = const_cast<Disk*>(&disk),
            .xOpen = open,
            .xDelete = toSystem<&Vfs::xDelete>,
            .xAccess = toSystem<&Vfs::xAccess>,
            .xFullPathname = toSystem<&Vfs::xFullPathname>,
            .xDlOpen = toSystem<&Vfs::xDlOpen>,
            .xDlError = toSystem<&Vfs::xDlError>,
            .xDlSym = toSystem<&Vfs::xDlSym>,
            .xDlClose = toSystem<&Vfs::xDlClose>,
            .xRandomness = toSystem<&Vfs::xRandomness>,
            .xSleep = toSystem<&Vfs::xSleep>,
            .xCurrentTime = toSystem<&Vfs::xCurrentTime>,
            .xGetLastError = toSystem<&Vfs::xGetLastError>,
            .xCurrentTimeInt64 = toSystem<&Vfs::xCurrentTimeInt64>};
}

} // namespace

// The order of the members matters: `makeVfs` takes the name's characters from `_name`, which must
// exist by then. The address in the name keeps disks that live at the same time apart.
Disk::Disk(Fault fault)
    : _fault(std::move(fault)), _name(fmt::format("vevizir-disk-{}", static_cast<const void*>(this))),
      _vfs(std::make_unique<sqlite3_vfs>(makeVfs(*this))) {
    if (sqlite3_vfs_register(_vfs.get(), 0) != SQLITE_OK)
        throw std::runtime_error("the database's file system cannot be registered");
}

Disk::~Disk() {
    // Runs before the members go, so SQLite lets go of the VFS while it and its name still exist.
    sqlite3_vfs_unregister(_vfs.get());
}

bool Disk::refused(Operation operation) const {
    // The fault is asked once per operation, and errno is left alone when it answers 0.
    const int error = _fault ? _fault(operation) : 0;
    if (error != 0) errno = error;
    return error != 0;
}

int Disk::openToRead(const char* path) const {
    return refused(Operation::open) ? -1 : ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int Disk::fstat(int descriptor, struct stat* status) const {
    return refused(Operation::status) ? -1 : ::fstat(descriptor, status);
}

ssize_t Disk::read(int descriptor, void* bytes, std::size_t size) const {
    return refused(Operation::read) ? -1 : ::read(descriptor, bytes, size);
}

} // namespace vevizir::server
