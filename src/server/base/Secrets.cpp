/*
 * Makes tokens, hashes and signature checks with libsodium; each public function calls startSodium
 * first, which may be repeated because sodium_init does nothing once it has succeeded.
 */
#include "server/base/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace vevizir::server {
namespace {

void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be started");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

template <std::size_t Size>
std::string hex(const std::array<unsigned char, Size>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string newToken() {
    startSodium();
    // Each byte becomes two hex digits, so 32 bytes fill the 64 of TOKEN_LENGTH.
    std::array<unsigned char, TOKEN_LENGTH / 2> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes);
}

std::string hashOf(std::string_view bytes) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), bytesOf(bytes), bytes.size(), nullptr, 0);
    return hex(hash);
}

bool isSignedWith(std::string_view key, std::string_view text, std::string_view signature) {
    startSodium();
    std::array<unsigned char, crypto_auth_BYTES> tag{};
    // The order matters: libsodium reads a key and a tag of fixed size, so both lengths are
    // checked before it sees them, and a signature with a character that is not hex fails before
    // the comparison.
    return key.size() == crypto_auth_KEYBYTES && signature.size() == 2 * tag.size() &&
           sodium_hex2bin(tag.data(), tag.size(), signature.data(), signature.size(), nullptr, nullptr, nullptr) == 0 &&
           crypto_auth_verify(tag.data(), bytesOf(text), text.size(), bytesOf(key)) == 0;
}

} // namespace vevizir::server
