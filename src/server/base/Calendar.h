#pragma once

#include <cstdint>
#include <string>

namespace vevizir::server {

using Time = std::int64_t; // seconds since 1970
using Day = std::int64_t;  // days since 1970; the server's day turns at midnight UTC

constexpr Time MINUTE = 60;
constexpr Time HOUR = 60 * MINUTE;
constexpr Time DAY = 24 * HOUR;

constexpr Day dayOf(Time time) {
    return time / DAY;
}

std::string timestampText(Time time); // "2026-12-26T12:30:00Z"
std::string monthText(Time time);     // "Dec 2026"

} // namespace vevizir::server
