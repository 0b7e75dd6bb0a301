#pragma once

#include "engine/core/Failure.h"
#include "engine/storage/Disk.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vevizir::inline engine {

// Whether a write waits for the disk. Waiting costs milliseconds and is for what cannot be fetched again.
enum class Durability { lazy, survivesPowerLoss };

// A file that is there, and that what it is keeps from being read: another try would fail the same way.
class UnreadableFile : public Failure {
public:
    using Failure::Failure;
};

// The system failed to open or read a file, as it may when the disk fails, the process has too many files open or the
// user may not read it. Another try may succeed.
class ReadError : public Failure {
public:
    using Failure::Failure;
};

// Nothing when there is no such file. Throws an UnreadableFile when there is one that cannot be read: one that is no
// regular file (a folder, a pipe or a device, which may never end or wait for a writer) or that holds more than
// `largest` bytes, even if it grows while it is read. Throws a ReadError when the system fails to open or read it.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t largest = std::numeric_limits<std::size_t>::max());
// The same, through the disk given.
std::optional<std::string> readFile(Disk& disk, const std::filesystem::path& path,
                                    std::size_t largest = std::numeric_limits<std::size_t>::max());

// Every change below goes through the disk that is given.

// Replaces the file in one step, so a reader finds the old bytes or the new and never a part. Only the user can read
// it, and its folder is made when missing. Throws a Failure when the disk refuses, leaving the old file. A write that
// survives a power loss flushes the file and then its folder; when only the folder's flush fails, the new file is in
// place all the same, so the write is done, with a warning that a power cut may still undo it.
void writeFile(Disk& disk, const std::filesystem::path& path, std::string_view bytes, Durability durability);

// Renames the files that exist to their names followed by one suffix, of the reason and the time in UTC, such as
// "secrets.box.damaged-20261229-023100", and gives the new names. A name that is taken gets a count as well: nothing is
// ever renamed over another file. All are renamed or none: when one cannot be, those before it are given their names
// back, and a Failure is thrown.
std::vector<std::filesystem::path> setAside(Disk& disk, std::span<const std::filesystem::path> files,
                                            std::string_view reason);

// Reads a file that nothing else depends on, such as a key that has sealed or signed nothing yet, as readFile does;
// but one that is there and cannot be read is first set aside for the reason "unreadable" (see setAside), whatever it
// holds kept, with a warning, and nothing is given, as when there is no such file. Throws a Failure that names the file
// when it can be neither read nor set aside, and a ReadError when the system fails to read it.
std::optional<std::string> readOrSetAside(Disk& disk, const std::filesystem::path& path, std::size_t largest);

// A lock on a file, made when missing, held for as long as the object lives against every other holder, in this
// process or another. The system lets it go when the process ends, however it ends.
class FileLock {
public:
    // Throws a Failure when the file cannot be made or locked.
    FileLock(Disk& disk, const std::filesystem::path& file);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

    // False when another holder had it first.
    bool held() const { return _held; }

private:
    int _descriptor;
    bool _held;
};

// Adds the bytes at the end of the file, which is made when missing. False, leaving it as it is, when it is no regular
// file (a folder, a pipe or a device, which may wait for a reader or swallow the bytes). Throws a Failure when the disk
// refuses; a part of the bytes may then be there.
bool appendToFile(Disk& disk, const std::filesystem::path& path, std::string_view bytes);

// Clears away what writes in that folder have left behind because their program was killed.
void removeUnfinishedFiles(Disk& disk, const std::filesystem::path& folder);

// Makes the folder and those above it that are missing. False, with errno set, when one cannot be made.
bool makeFolders(Disk& disk, const std::filesystem::path& folder);

} // namespace vevizir::inline engine
