#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct MHD_Connection;

namespace vevizir::server {

// The limits of a request. Its head, the request line and the field lines with their line ends, holds at most
// HEAD_BYTES and at most HEAD_ITEMS items: fields, query parameters and cookies together, whatever their mix. Past
// them a request gets 414 when its target alone is past them, and 431 otherwise. Its body holds at most BODY_BYTES,
// past which it gets 413. The library's memory for a connection is sized to hold any head within these.
constexpr std::size_t HEAD_BYTES = 8 * 1024;
constexpr std::size_t HEAD_ITEMS = 100;
constexpr std::size_t BODY_BYTES = 64 * 1024;

// Why a request is refused: its status and a line for the client. The connection ends with the answer, as what follows
// such a request on it cannot be trusted to be where a request begins.
struct Refusal {
    int status;
    std::string_view reason;
};

// Whether `refusalOf` can check the heads that this version of the library reads. It looks at a head where the library
// left it, as 0.9.75 leaves it, and refuses one that is left otherwise; another version may leave every head otherwise.
bool checksHeadsOf(std::string_view libraryVersion);

// A target, as the request line has it, that is past the limits: 414. The library could not hold the parameters of
// some such targets, so this is known before it reads them.
std::optional<Refusal> targetPastLimits(std::string_view target);

// What HTTP and the limits refuse in a head that the library has read, besides what the library itself refuses: a
// malformed field or target, a NUL in the head, a folded line or line ends unlike the request line's, a Host missing or
// given twice, a body whose end is in doubt or that would be too large, a head past the limits. `method`, `path` and
// `version`, as the library hands them over, show where its copy of the head lies; `target` is the request line's, as
// it came.
std::optional<Refusal> refusalOf(MHD_Connection* connection, const char* method, const char* path,
                                 std::string_view target, std::string_view version);

// Whether decoded text holds a NUL, which whoever reads it as a C string would take for its end.
bool holdsNul(std::string_view decoded);

// Whether a form's name or value would decode to a NUL: one holds a NUL byte or "%00". The body of the form comes in
// pieces, and "%00" may begin in one and end in the next.
class EncodedNul {
public:
    // Whether the form holds a NUL, so far.
    bool in(std::string_view piece);

private:
    std::string _tail; // the last two bytes so far
};

} // namespace vevizir::server
