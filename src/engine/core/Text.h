#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vevizir::inline engine {

// Texts are UTF-8, and a character is a code point. A broken sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

// These know the Latin, Greek and Cyrillic letters.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

std::string_view trim(std::string_view text);
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceFirst(std::string_view text, std::string_view what, std::string_view with);
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);

// For a text from outside that goes into HTML text.
std::string escapeHtml(std::string_view text);

// The shortest text that reads back as the number: "7", "0.05", "NaN".
std::string numberToText(double number);
// 0 for a blank text, not-a-number for one that is no number.
double textToNumber(std::string_view text);

// Cut toward zero and wrapped into range; 0 for what is not finite.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);

} // namespace vevizir::inline engine
