#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vevizir::inline engine {

// Small secrets by key, in one encrypted file. Its key is made at the first write and kept beside it, readable by the
// user alone. A store that is damaged, or whose key is lost, reads as empty.
class EncryptedStore {
public:
    explicit EncryptedStore(const std::filesystem::path& folder);

    std::optional<std::string> get(std::string_view key) const;
    // Both are on the disk when they return. When the disk refuses they throw a Failure and change nothing.
    void set(std::string_view key, std::string_view value);
    void remove(std::string_view key);

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    // Every operation reads the file afresh, so that a second running game does not undo this one's writes.
    Entries load() const;
    void save(const Entries& entries);

    std::filesystem::path _keyFile;
    std::filesystem::path _storeFile;
};

} // namespace vevizir::inline engine
