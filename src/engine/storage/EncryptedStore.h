#pragma once

#include "engine/storage/Disk.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vevizir::inline engine {

// Small secrets by key, in one encrypted file. Its key is made at the first write and kept beside it, readable by the
// user alone. A store that its key does not open (changed, cut short, or the key lost, replaced or damaged), or whose
// box or key cannot be read at all (a folder, a pipe or a device in the place of either, or a file of more than a
// megabyte), is set aside, the two files together under new names (see setAside), and the store starts empty. Put back,
// they are read again. A key without its box has sealed nothing: one that cannot be read is set aside alone at the next
// write (see readOrSetAside), and a new one made. When the system fails to open or read either file (see readFile), the
// operation throws a Failure that names the file and the cause, and both files stay as they are for the next one. What
// writes in its folder have left behind because their program was killed is cleared away when it is made.
class EncryptedStore {
public:
    // Changes its files through `disk`, which outlives it.
    EncryptedStore(const std::filesystem::path& folder, Disk& disk);

    // Reads the store, and sets it aside now if it must be, or a key without its box that cannot be read. Throws a
    // Failure that names both files when the store must be and cannot be, as every operation but `get` then does, or
    // the key when it cannot be.
    void open();

    // Nothing when the key is absent, or when the store can be neither read nor set aside, which is logged. Throws a
    // ReadError when the system fails to read it.
    std::optional<std::string> get(std::string_view key);
    // Both have taken effect when they return, and are on the disk unless it could not flush their folder (see
    // writeFile). When the disk refuses, or the store would grow past a megabyte, they throw a Failure and change
    // nothing.
    void set(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // Whether a damaged store has been set aside since this was last asked.
    bool takeSetAside() { return std::exchange(_setAside, false); }

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    // Every operation reads the file afresh, so that a write never undoes one made from outside since.
    Entries load();
    void save(const Entries& entries);
    // Throws a Failure, leaving both files where they are, when they cannot be renamed.
    void setAsideFiles(std::string_view trouble, std::string_view reason);

    Disk& _disk;
    std::filesystem::path _keyFile;
    std::filesystem::path _storeFile;
    bool _setAside = false;
};

} // namespace vevizir::inline engine
