#include "app/Report.h"

#include "engine/display/Window.h"

#include <cctype>
#include <fmt/core.h>

namespace vevizir::app {

void reportFailure(std::string_view message, Phase phase, const MessageBox& box) {
    const bool playing = phase == Phase::play;
    fmt::print(stderr, "vevizir: {}{}\n", playing ? "the game stopped: " : "", message);
    std::fflush(stderr);
    // Without a display the box fails at once, and the error stream has said it all. The box's text is a sentence.
    std::string sentence =
        playing ? fmt::format("The game stopped because of a fault: {}", message) : std::string(message);
    if (!sentence.empty()) sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    box(playing ? "Vevizir has stopped" : "Vevizir cannot start", sentence);
}

void reportFailure(std::string_view message, Phase phase) {
    reportFailure(message, phase, showMessageBox);
}

} // namespace vevizir::app
