#pragma once

#include <fmt/core.h>

#include <string_view>

namespace vevizir::inline engine {

enum class LogLevel { trace, warning, error };

// Traces are written only when verbose. Never pass a token or an address with its query.
void setVerbose(bool verbose);
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::trace, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace vevizir::inline engine
