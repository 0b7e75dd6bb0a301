#include "app/Report.h"

#include "engine/display/Window.h"

#include <algorithm>
#include <cctype>
#include <fmt/core.h>

namespace vevizir::app {
namespace {

// In characters. Some systems' boxes break a message only where it has a line break, and a long one would run off the
// screen.
constexpr std::size_t LONGEST_LINE = 80;

// Breaks lines at spaces, so that none is longer than `longest` unless a single word is.
std::string wrapped(std::string_view text, std::size_t longest) {
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, space - at);
        if (!lines.empty() && lines.size() - lineStart + 1 + word.size() > longest) {
            lines += '\n';
            lineStart = lines.size();
        } else if (!lines.empty()) {
            lines += ' ';
        }
        lines += word;
        at = space + 1;
    }
    return lines;
}

} // namespace

void reportFailure(std::string_view message, Phase phase, const MessageBox& box) {
    const bool playing = phase == Phase::play;
    fmt::print(stderr, "vevizir: {}{}\n", playing ? "the game stopped: " : "", message);
    std::fflush(stderr);
    // Without a display the box fails at once, and the error stream has said it all. The box's text is a sentence.
    std::string sentence =
        playing ? fmt::format("The game stopped because of a fault: {}", message) : std::string(message);
    if (!sentence.empty()) sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    box(playing ? "Vevizir has stopped" : "Vevizir cannot start", wrapped(sentence, LONGEST_LINE));
}

void reportFailure(std::string_view message, Phase phase) {
    reportFailure(message, phase, showMessageBox);
}

} // namespace vevizir::app
