#include "engine/storage/EncryptedStore.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/RandomBytes.h"

#include <fmt/ranges.h>
#include <sodium.h>
#include <sstream>
#include <vector>

namespace vevizir::inline engine {
namespace {

// The file is a random nonce followed by the sealed entries.
constexpr std::size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr std::size_t OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;
// Of each of its files. A login and the receipts not yet credited take some hundreds of bytes each.
constexpr std::size_t LARGEST_FILE = 1 << 20; // bytes

unsigned char* raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> readKey(Disk& disk, const std::filesystem::path& file) {
    auto key = readFile(disk, file, LARGEST_FILE);
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::string seal(std::string plain, std::string key) {
    std::string box = randomBytes(NONCE_SIZE);
    box.resize(OVERHEAD + plain.size());
    crypto_secretbox_easy(raw(box) + NONCE_SIZE, raw(plain), plain.size(), raw(box), raw(key));
    return box;
}

std::optional<std::string> unseal(std::string box, std::string key) {
    if (box.size() < OVERHEAD) return std::nullopt;
    std::string plain(box.size() - OVERHEAD, '\0');
    if (crypto_secretbox_open_easy(raw(plain), raw(box) + NONCE_SIZE, box.size() - NONCE_SIZE, raw(box), raw(key)) !=
        0) {
        return std::nullopt;
    }
    return plain;
}

// Keys and values may hold any bytes, so each is written as "<length>:<bytes>".
std::string field(std::string_view bytes) {
    return fmt::format("{}:{}", bytes.size(), bytes);
}

bool readField(std::istream& in, std::string& bytes) {
    std::size_t length = 0;
    if (!(in >> length) || in.get() != ':') return false;
    bytes.resize(length);
    return static_cast<bool>(in.read(bytes.data(), static_cast<std::streamsize>(length)));
}

} // namespace

EncryptedStore::EncryptedStore(const std::filesystem::path& folder, Disk& disk)
    : _disk(disk), _keyFile(folder / "secrets.key"), _storeFile(folder / "secrets.box") {
    if (sodium_init() < 0) fail("the encryption library cannot start");
    removeUnfinishedFiles(_disk, folder);
}

std::optional<std::string> EncryptedStore::get(std::string_view key) {
    try {
        const Entries entries = load();
        if (const auto found = entries.find(key); found != entries.end()) return found->second;
    } catch (const ReadError&) {
        throw;
    } catch (const Failure& failure) {
        warn("{}", failure.what());
    }
    return std::nullopt;
}

void EncryptedStore::set(std::string_view key, std::string_view value) {
    Entries entries = load();
    entries[std::string(key)] = value;
    save(entries);
}

void EncryptedStore::remove(std::string_view key) {
    Entries entries = load();
    if (entries.erase(std::string(key)) > 0) save(entries);
}

EncryptedStore::Entries EncryptedStore::load() {
    std::optional<std::string> plain;
    // Why the store cannot be opened, and the word for it in the names that its files are set aside under.
    std::string trouble = "its key does not open it";
    std::string_view reason = "damaged";
    // Any other failure to read is the system's, and may pass: the files stay as they are.
    try {
        // A key without a box is a store of which the first write was cut short: there is nothing in it to lose.
        const auto box = readFile(_disk, _storeFile, LARGEST_FILE);
        if (!box) return {};
        const auto key = readKey(_disk, _keyFile);
        plain = key ? unseal(*box, *key) : std::nullopt;
    } catch (const UnreadableFile& unreadable) {
        trouble = unreadable.what();
        reason = "unreadable";
    }
    if (!plain) {
        setAsideFiles(trouble, reason);
        return {};
    }

    Entries entries;
    std::istringstream in(*plain);
    for (std::string name, value; readField(in, name) && readField(in, value);) entries[name] = value;
    return entries;
}

void EncryptedStore::setAsideFiles(std::string_view trouble, std::string_view reason) {
    const std::filesystem::path files[] = {_storeFile, _keyFile};
    std::vector<std::string> keptAs;
    try {
        for (const auto& file : setAside(_disk, files, reason)) keptAs.push_back(file.string());
    } catch (const Failure& failure) {
        fail("{} cannot be opened ({}), nor set aside with its key {}: {}", _storeFile.string(), trouble,
             _keyFile.string(), failure.what());
    }
    warn("{} cannot be opened ({}); the files are kept as {}", _storeFile.string(), trouble,
         fmt::join(keptAs, " and "));
    _setAside = true;
}

void EncryptedStore::open() {
    load();
    // A key without its box that cannot be read is set aside now rather than at the first write, so that one that
    // cannot be stops the opening, before a login is made that could not be kept.
    std::error_code unknown; // the box is there, or the read above has said why not
    if (std::filesystem::symlink_status(_storeFile, unknown).type() == std::filesystem::file_type::not_found)
        readOrSetAside(_disk, _keyFile, LARGEST_FILE);
}

void EncryptedStore::save(const Entries& entries) {
    std::string plain;
    for (const auto& [name, value] : entries) plain += field(name) + field(value);
    // It would not be read back.
    if (OVERHEAD + plain.size() > LARGEST_FILE)
        fail("cannot write {}: it would be larger than {} bytes", _storeFile.string(), LARGEST_FILE);
    // Loaded just before, the box is gone unless this key opened it: a key that cannot be read has sealed nothing.
    std::optional<std::string> key = readOrSetAside(_disk, _keyFile, LARGEST_FILE);
    if (!key || key->size() != crypto_secretbox_KEYBYTES) {
        key = randomBytes(crypto_secretbox_KEYBYTES);
        writeFile(_disk, _keyFile, *key, Durability::survivesPowerLoss);
    }
    writeFile(_disk, _storeFile, seal(plain, *key), Durability::survivesPowerLoss);
}

} // namespace vevizir::inline engine
