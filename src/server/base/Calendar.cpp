/*
 * Writes times as text in UTC by way of gmtime, so the machine's time zone does not matter.
 */
#include "server/base/Calendar.h"

#include <fmt/chrono.h>

namespace vevizir::server {

std::string timestampText(Time time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(static_cast<std::time_t>(time)));
}

std::string monthText(Time time) {
    return fmt::format("{:%b %Y}", fmt::gmtime(static_cast<std::time_t>(time)));
}

} // namespace vevizir::server
