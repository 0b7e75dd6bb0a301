#pragma once

#include <chrono>

namespace vevizir::inline engine {

// A span of game time, or a moment counted from the loop's start. Written as 200ms, 1.5s or 120min.
using Millis = std::chrono::duration<double, std::milli>;

using namespace std::chrono_literals;

} // namespace vevizir::inline engine
