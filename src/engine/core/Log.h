#pragma once

#include <fmt/core.h>

#include <string_view>

namespace vevizir::inline engine {

enum class LogLevel { trace, warning, error };

// Traces are written only when verbose. Never pass a token or an address with its query.
void setVerbose(bool verbose);
void writeLog(LogLevel level, std::string_view line);

// While it lives, and unless verbose, nothing reaches the error stream. System libraries write pages there when they
// are asked for a sound card or a display that does not exist.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int _errorStream = -1;
};

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::trace, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace vevizir::inline engine
