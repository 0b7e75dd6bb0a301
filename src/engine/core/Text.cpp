/*
 * Works on UTF-8 text by code point, cuts and replaces substrings, and converts between numbers
 * and text. Anything that counts or maps characters decodes to UTF-32 first and, where it returns
 * text, encodes again; searching and splitting work on the bytes directly. The functions keep no
 * state between calls except the locale used for changing case.
 */
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace vevizir::inline engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads one character and takes it off the text.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin needlessly long forms,
    // and leads above 0xF4 exceed Unicode's range.
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

    const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead's payload bits. For E2 82 AC there are two trailing bytes, the mask
    // is 0x0F, and 2, 0x02 and 0x2C join into 0x20AC.
    char32_t character = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that breaks the sequence stays in the text and is read as a character of its
        // own: C3 followed by "A" gives U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A lead of 0xF4 can still go too far: F4 90 80 80 makes 0x110000.
    return character <= 0x10FFFF ? character : REPLACEMENT;
}

// Case follows Unicode, whatever the user's locale is.
std::string mapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t unicode = [] {
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string characters = decodeUtf8(text);
    // One character maps to one, so a letter whose other case takes two letters cannot expand.
    for (char32_t& character : characters) character = map(character, unicode);
    return encodeUtf8(characters);
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    static constexpr unsigned char LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The reverse of decoding: 0x20AC has two trailing bytes, so E0 | 2 gives E2, then 82 and
        // AC follow.
        text += static_cast<char>(LEADS[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

std::size_t characterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

std::string toUpper(std::string_view text) {
    return mapCase(text, towupper_l);
}

std::string toLower(std::string_view text) {
    return mapCase(text, towlower_l);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    // The result is a view into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it leaves the text in one piece. "a,,b"
    // split at "," gives "a", "" and "b", and an empty text gives one empty piece, so the result
    // has at least one element.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceFirst(std::string_view text, std::string_view what, std::string_view with) {
    std::string result(text);
    // An empty `what` is found at 0, so `with` goes in front; replaceAll leaves the text as it is.
    if (const std::size_t at = text.find(what); at != text.npos) result.replace(at, what.size(), with);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    // Inserted text is not searched again, so replacing "a" with "aa" ends.
    const std::vector<std::string> pieces = split(text, what);
    std::string result = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) result.append(with).append(pieces[i]);
    return result;
}

std::string escapeHtml(std::string_view text) {
    // The ampersand goes first; otherwise "<" would become "&lt;" and then "&amp;lt;".
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string numberToText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would print as "-0".
    if (number == 0) return "0";
    // Long ids arrive as numbers and must keep all their digits.
    if (number == std::trunc(number) && std::abs(number) < 1e21) return fmt::format("{:.0f}", number);
    return fmt::format("{}", number);
}

double textToNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) return 0;
    // from_chars takes a minus sign but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" is NaN. from_chars also reads "inf", which the
    // finite test turns into NaN.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number) ? number : NAN;
}

std::uint32_t toUint32(double number) {
    if (!std::isfinite(number)) return 0;
    // fmod brings the value within 64-bit range and keeps its sign; the unsigned cast then wraps
    // it, so -1.5 becomes -1 and then 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::int32_t toInt32(double number) {
    return static_cast<std::int32_t>(toUint32(number));
}

} // namespace vevizir::inline engine
