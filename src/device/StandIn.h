#pragma once

// What the stand-ins share.

#include <fmt/core.h>
#include <string>

namespace vevizir::device {

void recordLine(std::string_view line);

// Notes a call in the journal, as "<facility> <operation> <arguments>".
template <class... Args>
void recordCall(fmt::format_string<Args...> format, Args&&... args) {
    recordLine(fmt::format(format, std::forward<Args>(args)...));
}

// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

} // namespace vevizir::device
