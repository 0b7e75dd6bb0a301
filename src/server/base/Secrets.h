#pragma once

#include <string>
#include <string_view>

namespace vevizir::server {

constexpr std::size_t TOKEN_LENGTH = 64;

// TOKEN_LENGTH hex digits from the system's random source, whatever the game's seed.
std::string newToken();

// What is stored in place of a token, and what names the content of a file; in hex.
std::string hashOf(std::string_view bytes);

// Whether `signature` is the hex of the store's signature of `text`. A key of the wrong size signs nothing.
bool isSignedWith(std::string_view key, std::string_view text, std::string_view signature);

} // namespace vevizir::server
