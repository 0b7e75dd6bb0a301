#include "server/http/RequestChecks.h"

#include <microhttpd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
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
    else if (sameWord(key, MHD_HTTP_HEADER_TRANSFER_ENCODING)) fields.codings.push_back(text);
    return MHD_YES;
}

// Where the library's copy of a head lies, and the parts of it that it has taken: the method, the target, the version,
// and the names and values of the fields.
struct Head {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> parts;

    bool holds(const char* text) const {
        const auto at = reinterpret_cast<std::uintptr_t>(text);
        return at >= begin && at < end;
    }
    void add(const char* text, std::size_t size) {
        const auto at = reinterpret_cast<std::uintptr_t>(text);
        if (text && holds(text) && at + size <= end) parts.emplace_back(at, at + size);
    }
};

MHD_Result addParts(void* to, MHD_ValueKind, const char* name, std::size_t nameSize, const char* value,
                    std::size_t valueSize) {
    static_cast<Head*>(to)->add(name, nameSize);
    static_cast<Head*>(to)->add(value, valueSize);
    return MHD_YES;
}

// What may lie between the parts of a head: the spaces of the request line, the colon and the spaces and tabs around a
// value, the line ends, and the NULs with which the library ends each part and line.
bool isSeparator(char c) {
    return c == '\0' || c == ':' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether the library has read a head otherwise than the client sent it. It reads a head where the head lies, and what
// it takes of it is there; but it ends each part at a NUL, and takes a folded line into the name of its field, and what
// it leaves out shows either. Only separators may remain between the parts. A library that copied the head elsewhere
// would leave nothing to look at, and nothing would be refused.
bool hidesBytes(MHD_Connection* connection, const char* method, const char* path, std::size_t targetSize,
                const char* version) {
    const MHD_ConnectionInfo* size = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    Head head{.begin = reinterpret_cast<std::uintptr_t>(method)};
    head.end = head.begin + (size ? size->header_size : 0);
    if (!head.holds(path) || !head.holds(version) || std::less()(version, path)) return false;
    head.add(method, std::strlen(method));
    head.add(path, targetSize); // what the library decodes in its place is shorter
    head.add(version, std::strlen(version));
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &addParts, &head);
    std::ranges::sort(head.parts);
    const auto holdsOnlySeparators = [](std::uintptr_t from, std::uintptr_t to) {
        return from >= to ||
               std::ranges::all_of(std::string_view(reinterpret_cast<const char*>(from), to - from), isSeparator);
    };
    std::uintptr_t at = head.begin;
    for (const auto& [from, to] : head.parts) {
        if (!holdsOnlySeparators(at, from)) return true;
        at = std::max(at, to);
    }
    return !holdsOnlySeparators(at, head.end);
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
        if (fields.codings.size() > 1 || !sameWord(trimmed(fields.codings.front()), "chunked"))
            return Refusal{MHD_HTTP_NOT_IMPLEMENTED, "Only the chunked transfer coding is understood"};
        // The library reads chunks only where the value is the word alone, and would otherwise read the body to the
        // end of the connection.
        if (!sameWord(fields.codings.front(), "chunked"))
            return Refusal{MHD_HTTP_BAD_REQUEST, "Spaces follow its transfer coding"};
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

std::optional<Refusal> refusalOf(MHD_Connection* connection, const char* method, const char* path,
                                 std::string_view target, std::string_view version) {
    const std::size_t requestLine = std::strlen(method) + target.size() + version.size() + 4;
    Fields fields;
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &addField, &fields);
    const std::size_t items =
        fields.count + countOf(connection, MHD_GET_ARGUMENT_KIND) + countOf(connection, MHD_COOKIE_KIND);
    if (requestLine + fields.bytes > HEAD_BYTES || items > HEAD_ITEMS)
        return Refusal{MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "Its head is too large"};
    if (fields.malformed) return Refusal{MHD_HTTP_BAD_REQUEST, "A field is malformed"};
    if (hidesBytes(connection, method, path, target.size(), version.data()))
        return Refusal{MHD_HTTP_BAD_REQUEST, "It holds a NUL or a folded line"};
    if (encodesNul(target)) return Refusal{MHD_HTTP_BAD_REQUEST, "Its target holds a NUL"};
    const bool http10 = version == MHD_HTTP_VERSION_1_0;
    if (fields.hosts > 1 || (fields.hosts == 0 && !http10)) return Refusal{MHD_HTTP_BAD_REQUEST, "It needs one Host"};
    return framingRefusal(fields, http10);
}

bool holdsNul(std::string_view decoded) {
    return decoded.find('\0') != decoded.npos;
}

bool EncodedNul::in(std::string_view piece) {
    const std::string joint = _tail + std::string(piece.substr(0, 2));
    const std::string last = _tail + std::string(piece.substr(piece.size() - std::min<std::size_t>(piece.size(), 2)));
    _tail = last.substr(last.size() - std::min<std::size_t>(last.size(), 2));
    return holdsNul(piece) || encodesNul(piece) || encodesNul(joint);
}

} // namespace vevizir::server
