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

// The library's copy of a head, read from its start. The library reads a head in place, in its read buffer, and
// writes a NUL over each byte that it takes out around the parts that it hands over. Version 0.9.75 leaves
// "GET /a HTTP/1.1\r\nHost:  b\r\n\r\n" as "GET\0/a\0HTTP/1.1\0\0Host\0  b\0\0\0\0": a NUL for the space after the
// method and for the one before the version, for the colon of each field, and for each byte of each line end, the
// CR of a CRLF included. It leaves the spaces before a value, and decodes the target in its place.
class HeadCopy {
public:
    HeadCopy(const char* begin, std::size_t size) : _at(begin), _end(begin + size) {}

    // Whether the part comes next, after none but the bytes of `before`.
    bool next(const char* part, std::size_t size, std::string_view before = "") {
        const auto at = reinterpret_cast<std::uintptr_t>(part);
        if (!part || at < address(_at) || at > address(_end) || size > address(_end) - at) return false;
        if (!std::ranges::all_of(std::string_view(_at, part), [&](char c) { return before.find(c) != before.npos; }))
            return false;
        _at = part + size;
        return true;
    }

    // Whether the NUL of a space or a colon comes next.
    bool nul() { return _at < _end && *_at++ == '\0'; }

    // Whether `count` line ends come next, each as long as the first of the head: two NULs for a CRLF, one for a LF.
    bool lineEnds(std::size_t count) {
        const std::string_view rest(_at, _end);
        const std::size_t size = std::min(rest.find_first_not_of('\0'), rest.size());
        if (_lineEnd == 0) _lineEnd = size / count;
        if ((_lineEnd != 1 && _lineEnd != 2) || size != count * _lineEnd) return false;
        _at += size;
        return true;
    }

    bool whole() const { return _at == _end; }

    bool laidOut = true; // as the library lays out a head that holds no NUL, so far

private:
    static std::uintptr_t address(const char* text) { return reinterpret_cast<std::uintptr_t>(text); }

    const char* _at;
    const char* _end;
    std::size_t _lineEnd = 0; // in bytes
};

MHD_Result nextField(void* head, MHD_ValueKind, const char* name, std::size_t nameSize, const char* value,
                     std::size_t valueSize) {
    HeadCopy& copy = *static_cast<HeadCopy*>(head);
    copy.laidOut = copy.laidOut && copy.lineEnds(1) && copy.next(name, nameSize) && copy.nul() &&
                   copy.next(value, valueSize, " \t");
    return copy.laidOut ? MHD_YES : MHD_NO;
}

// Whether the library has read a head otherwise than the client sent it. It ends each part at a NUL, and takes a
// folded line into the name of its field, out of the head; so its copy holds a byte more than it wrote, or a part
// lies elsewhere. The target counts at its length as it came, which a NUL in it cut short. A NUL just before a bare
// LF would pass for the CR of a CRLF, so the lines of a head must end as its request line does, where the library
// itself refuses a NUL; but in a head whose lines end in CRLF, such a NUL is the one that no copy can show.
bool hidesBytes(MHD_Connection* connection, const char* method, const char* path, std::size_t targetSize,
                const char* version) {
    const MHD_ConnectionInfo* size = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    if (!size) return true;
    HeadCopy head(method, size->header_size);
    head.laidOut = head.next(method, std::strlen(method)) && head.nul() && head.next(path, targetSize, " ") &&
                   head.nul() && head.next(version, std::strlen(version));
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &nextField, &head);
    return !(head.laidOut && head.lineEnds(2) && head.whole());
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

bool checksHeadsOf(std::string_view libraryVersion) {
    return libraryVersion == "0.9.75";
}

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
        return Refusal{MHD_HTTP_BAD_REQUEST, "It holds a NUL, a folded line or unlike line ends"};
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
