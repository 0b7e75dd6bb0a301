#include "server/storage/OpenFailure.h"

#include <SQLiteCpp/Exception.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace vevizir::server {
namespace {

constexpr const char* MAKE_WRITABLE = ". Make it writable, or name another folder with --data-dir.";

// Why the system refuses this process the `mode` of access to `path` (R_OK, W_OK, X_OK); nothing when it grants it,
// or when there is no such file.
std::optional<std::string> refusal(const std::filesystem::path& path, int mode) {
    if (faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0 || errno == ENOENT) return std::nullopt;
    if (errno == EROFS) return "it is on a read-only file system";
    if (errno == EACCES || errno == EPERM) return "permission is refused";
    return std::strerror(errno);
}

// Which of the folder and the database's files the system refuses to let SQLite write, and why. SQLite tells only
// that it cannot: it opens a file that it may not write for reading alone, and when it cannot make a new file, the
// error that it keeps is that of its second try, for reading.
std::optional<std::string> writeRefusal(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (const auto why = refusal(folder, W_OK | X_OK))
        return fmt::format("the data folder {} cannot be written: {}", folder.string(), *why);
    // Besides the database, SQLite keeps its log and the log's index next to it.
    for (const std::string& path : {file.string(), file.string() + "-wal", file.string() + "-shm"}) {
        if (const auto why = refusal(path, R_OK | W_OK)) return fmt::format("{} cannot be written: {}", path, *why);
    }
    return std::nullopt;
}

// SQLite fails for want of room when it says so itself, or when the system's call under its I/O error did.
bool isForWantOfRoom(int code, sqlite3* sql) {
    if (code == SQLITE_FULL) return true;
    const int reason = sql && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) ? sqlite3_system_errno(sql) : 0;
    return reason == ENOSPC || reason == EDQUOT;
}

} // namespace

std::runtime_error explainOpenFailure(const std::filesystem::path& file, const std::exception& failure, sqlite3* sql) {
    const auto* fromSqlite = dynamic_cast<const SQLite::Exception*>(&failure);
    const int code = fromSqlite ? fromSqlite->getErrorCode() & 0xff : SQLITE_OK;
    if (isForWantOfRoom(code, sql))
        return std::runtime_error(file.string() +
                                  " cannot be opened: the disk is full. Free some space on it, then start again.");
    if (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN) {
        if (const auto refused = writeRefusal(file)) return std::runtime_error(*refused + MAKE_WRITABLE);
        if (code != SQLITE_CANTOPEN)
            return std::runtime_error(
                fmt::format("{} cannot be written: {}{}", file.string(), failure.what(), MAKE_WRITABLE));
    }
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        return std::runtime_error(
            fmt::format("{} cannot be opened: {}. Put back a sound copy of it, or move it aside to start afresh "
                        "without its players.",
                        file.string(), failure.what()));
    return std::runtime_error(fmt::format("{} cannot be opened: {}.", file.string(), failure.what()));
}

} // namespace vevizir::server
