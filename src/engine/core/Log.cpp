#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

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

void writeLog(LogLevel level, std::string_view line) {
    switch (level) {
    case LogLevel::trace: return logger().log(spdlog::level::trace, line);
    case LogLevel::warning: return logger().log(spdlog::level::warn, line);
    case LogLevel::error: return logger().log(spdlog::level::err, line);
    }
}

} // namespace vevizir::inline engine
