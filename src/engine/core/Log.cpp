/*
 * Writes the game's log through one logger on the error stream, and can silence that stream for a
 * while by pointing its descriptor at /dev/null. The logger writes to the same descriptor, so its
 * own warnings are lost meanwhile too.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <fcntl.h>
#include <unistd.h>

namespace vevizir::inline engine {
namespace {

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %l: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return instance;
}

} // namespace

void setVerbose(bool verbose) {
    logger().set_level(verbose ? spdlog::level::trace : spdlog::level::warn);
}

QuietLibraries::QuietLibraries() {
    // Returning here leaves _errorStream at -1, which tells the destructor that there is nothing
    // to restore.
    if (logger().should_log(spdlog::level::trace)) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    _errorStream = dup(STDERR_FILENO);
    // Redirected only once a copy is held, as the stream could not be brought back without it.
    if (_errorStream >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (_errorStream < 0) return;
    dup2(_errorStream, STDERR_FILENO);
    close(_errorStream);
}

void writeLog(LogLevel level, std::string_view line) {
    switch (level) {
    // The line is already formatted, so braces in it are written as they stand.
    case LogLevel::trace: return logger().log(spdlog::level::trace, line);
    case LogLevel::warning: return logger().log(spdlog::level::warn, line);
    case LogLevel::error: return logger().log(spdlog::level::err, line);
    }
}

} // namespace vevizir::inline engine
