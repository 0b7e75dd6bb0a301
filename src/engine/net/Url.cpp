/*
 * Encodes, splits and joins addresses and forms, and answers questions about an address's scheme
 * and host. Plain text cutting with before() and after() serves queries and log texts, while
 * whatever depends on the host or on following a link goes through Parsed and so through libcurl.
 * encodeForm() and decodeForm() are the base of withQuery() and query().
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <charconv>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace vevizir::inline engine::url {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

// An address as libcurl reads it, so that what is decided about a host holds for the host that is called.
class Parsed {
public:
    // A relative address is followed from the one before.
    bool follow(std::string_view address) {
        // The copy supplies the terminating null that a string_view need not have.
        return curl_url_set(_handle.get(), CURLUPART_URL, std::string(address).c_str(), CURLU_ALLOW_SPACE) == CURLUE_OK;
    }

    std::string part(CURLUPart which) const {
        char* text = nullptr;
        curl_url_get(_handle.get(), which, &text, 0);
        // libcurl allocates the text, so curl_free must release it. A part that the address lacks
        // leaves the pointer null and reads as "".
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return text ? text : "";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> _handle{curl_url(), curl_url_cleanup};
};

// Cuts at the first of any of the delimiters; without one, substr() takes npos as its length and
// returns the whole text.
std::string_view before(std::string_view text, std::string_view delimiters) {
    return text.substr(0, text.find_first_of(delimiters));
}

std::string_view after(std::string_view text, char delimiter) {
    const std::size_t at = text.find(delimiter);
    return at == NOT_FOUND ? "" : text.substr(at + 1);
}

} // namespace

std::string encode(std::string_view text) {
    constexpr std::string_view UNRESERVED_MARKS = "-._~";
    std::string encoded;
    for (const unsigned char c : text) {
        // The test for ASCII comes first because isalnum() depends on the locale. Bytes of UTF-8
        // are thus encoded one by one, "é" as %C3%A9, and "+" becomes %2B, so that decode() does
        // not read it as a blank.
        if ((c < 0x80 && std::isalnum(c)) || UNRESERVED_MARKS.find(c) != NOT_FOUND) encoded += c;
        else encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // i + 1 is at most text.size(), which substr() still accepts, so a "%" at the very end
        // yields no digits instead of throwing.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        const auto end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Both digits must have been read; otherwise the "%" is kept as it stands. "%41" gives
        // "A", while "%4" and "%zz" stay unchanged.
        if (text[i] == '%' && end - digits.data() == 2) {
            decoded += byte;
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) form += (form.empty() ? "" : "&") + encode(name) + '=' + encode(value);
    return form;
}

// Splits before decoding, so an encoded "&" or "=" stays inside its value. "a=b=c" gives the value
// "b=c", a name without "=" gets an empty value, and an empty stretch, as in "a&&b", yields a
// field with both empty.
FormFields decodeForm(std::string_view form) {
    FormFields fields;
    for (; !form.empty(); form = after(form, '&')) {
        const std::string_view field = before(form, "&");
        fields.emplace_back(decode(before(field, "=")), decode(after(field, '=')));
    }
    return fields;
}

std::string withQuery(std::string_view address, const FormFields& fields) {
    if (fields.empty()) return std::string(address);
    const std::string_view page = before(address, "#");
    const char joint = page.find('?') == NOT_FOUND ? '?' : '&';
    return fmt::format("{}{}{}{}", page, joint, encodeForm(fields), address.substr(page.size()));
}

FormFields query(std::string_view address) {
    // The fragment is cut off first, so a "?" inside it does not begin a query.
    return decodeForm(after(before(address, "#"), '?'));
}

std::string lastSegment(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    return std::string(slash == NOT_FOUND ? address : address.substr(slash + 1));
}

std::string scheme(std::string_view address) {
    std::string name;
    for (const unsigned char c : address) {
        if (c == ':') return name;
        // A character that no scheme may hold ends the search, so the colon in "/path:8" is not
        // taken for one. "localhost:80" does read as the scheme "localhost".
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') break;
        name += std::tolower(c);
    }
    return "";
}

bool isWeb(std::string_view address) {
    const std::string name = scheme(address);
    return name == "http" || name == "https";
}

bool isWellFormed(std::string_view address) {
    return isWeb(address) && Parsed().follow(address);
}

bool isLoopback(std::string_view address) {
    Parsed parsed;
    if (!parsed.follow(address)) return false;
    const std::string host = parsed.part(CURLUPART_HOST);
    in_addr number{};
    // The prefix counts only once the host is known to be a numeric IPv4 address; a name such as
    // "127.example.com" is not loopback.
    if (inet_pton(AF_INET, host.c_str(), &number) == 1) return host.starts_with("127.");
    return host == "localhost" || host == "[::1]";
}

std::string resolve(std::string_view base, std::string_view link) {
    Parsed parsed;
    if (!scheme(link).empty() || !parsed.follow(base) || !parsed.follow(link)) return std::string(link);
    return parsed.part(CURLUPART_URL);
}

std::string withoutSecrets(std::string_view address) {
    std::string shown(before(address, "?#"));
    const std::size_t slashes = shown.find("//");
    const std::size_t host = slashes == NOT_FOUND ? 0 : slashes + 2;
    const std::size_t loginEnd = before(std::string_view(shown).substr(host), "/").rfind('@');
    if (loginEnd != NOT_FOUND) shown.erase(host, loginEnd + 1);
    return shown;
}

} // namespace vevizir::inline engine::url
