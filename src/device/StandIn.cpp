#include "device/StandIn.h"

#include "engine/core/Loop.h"

namespace vevizir::device {

void recordLine(std::string_view line) {
    Loop::current().record(Journal::Kind::device, line);
}

std::string toHex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
    return digits;
}

} // namespace vevizir::device
