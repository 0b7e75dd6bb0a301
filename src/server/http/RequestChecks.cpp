#include "server/http/RequestChecks.h"

#include <microhttpd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <string>
#include <vector>

namespace vevizir::server {
namespace {

bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// A field's name is a token.
bool isNameByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// A field's value holds visible bytes, spaces and tabs. A carriage return above all would end the line early for
// another reader, and start a field or a request of the client's choosing.
bool isValueByte(unsigned char c) {
    return c == '\t' || (c >= 0x20 && c != 0x7f);
}

// What the framing and the limits depend on in the fields of a head.
struct Fields {
    std::size_t bytes = 0;
    std::size_t count = 0;
    int hosts = 0;
    bool malformed = false;
    std::set<std::string, std::less<>> lengths;
    std::vector<std::string_view> codings; // of Transfer-Encoding, in order
};

MHD_Result addField(void* to, MHD_ValueKind, const char* name, std::size_t nameSize, const char* value,
                    std::size_t valueSize) {
    Fields& fields = *static_cast<Fields*>(to);
    const std::string_view key(name, nameSize);
    const std::string_view text = value ? std::string_view(value, valueSize) : std::string_view();
    fields.bytes += key.size() + text.size() + 4; // ": " and the line end
    ++fields.count;
    fields.malformed |= key.empty() || !std::ranges::all_of(key, isNameByte) || !std::ranges::all_of(text, isValueByte);
    if (sameWord(key, MHD_HTTP_HEADER_HOST)) ++fields.hosts;
    else if (sameWord(key, MHD_HTTP_HEADER_CONTENT_LENGTH)) fields.lengths.emplace(text);
    else if (sameWord(key, MHD_HTTP_HEADER_TRANSFER_ENCODING)) fields.codings.push_back(trimmed(text));
    return MHD_YES;
}

std::size_t countOf(MHD_Connection* connection, MHD_ValueKind kind) {
    return static_cast<std::size_t>(std::max(MHD_get_connection_values(connection, kind, nullptr, nullptr), 0));
}

// Whether a part of the target decodes to a NUL. The library decodes the path and each name and value once, so only
// "%00" does.
bool encodesNul(std::string_view target) {
    return target.find("%00") != target.npos;
}

// Of a head whose body's end is in doubt, or would come too late.
std::optional<Refusal> framingRefusal(const Fields& fields, bool http10) {
    if (!fields.codings.empty()) {
        // Where the body ends would be read two ways, by this server and by another on the way.
        if (http10 || !fields.lengths.empty())
            return Refusal{MHD_HTTP_BAD_REQUEST, "Its length and its transfer coding are both given"};
        if (fields.codings.size() > 1 || !sameWord(fields.codings.front(), "chunked"))
            return Refusal{MHD_HTTP_NOT_IMPLEMENTED, "Only the chunked transfer coding is understood"};
    }
    if (fields.lengths.size() > 1) return Refusal{MHD_HTTP_BAD_REQUEST, "Its lengths differ"};
    // The library has refused a length that is not a number.
    std::uint64_t length = 0;
    if (!fields.lengths.empty()) {
        const std::string& text = *fields.lengths.begin();
        std::from_chars(text.data(), text.data() + text.size(), length);
    }
    if (length > BODY_BYTES) return Refusal{MHD_HTTP_CONTENT_TOO_LARGE, "Too large"};
    return std::nullopt;
}

} // namespace

std::optional<Refusal> targetPastLimits(std::string_view target) {
    const std::size_t query = target.find('?');
    const std::size_t parameters =
        query == target.npos ? 0 : 1 + static_cast<std::size_t>(std::ranges::count(target.substr(query), '&'));
    if (target.size() > HEAD_BYTES || parameters > HEAD_ITEMS) return Refusal{MHD_HTTP_URI_TOO_LONG, "Too long"};
    return std::nullopt;
}

std::optional<Refusal> refusalOf(MHD_Connection* connection, std::string_view target, std::string_view version,
                                 std::size_t requestLine) {
    Fields fields;
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &addField, &fields);
    const std::size_t items =
        fields.count + countOf(connection, MHD_GET_ARGUMENT_KIND) + countOf(connection, MHD_COOKIE_KIND);
    if (requestLine + fields.bytes > HEAD_BYTES || items > HEAD_ITEMS)
        return Refusal{MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "Its head is too large"};
    if (fields.malformed) return Refusal{MHD_HTTP_BAD_REQUEST, "A field is malformed"};
    if (encodesNul(target)) return Refusal{MHD_HTTP_BAD_REQUEST, "Its target holds a NUL"};
    const bool http10 = version == MHD_HTTP_VERSION_1_0;
    if (fields.hosts > 1 || (fields.hosts == 0 && !http10)) return Refusal{MHD_HTTP_BAD_REQUEST, "It needs one Host"};
    return framingRefusal(fields, http10);
}

bool holdsNul(std::string_view decoded) {
    return decoded.find('\0') != decoded.npos;
}

} // namespace vevizir::server
