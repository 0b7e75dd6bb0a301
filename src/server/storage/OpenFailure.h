#pragma once

#include <filesystem>
#include <stdexcept>

struct sqlite3;

namespace vevizir::server {

// Why the database in `file` cannot be opened, and what whoever started the server can do about it. Only a damaged
// file is to be moved aside: the advice for a full disk, or for a folder that cannot be written, keeps its players.
// `sql` is the connection, when SQLite made one, which knows the system's error under SQLite's own.
std::runtime_error explainOpenFailure(const std::filesystem::path& file, const std::exception& failure, sqlite3* sql);

} // namespace vevizir::server
