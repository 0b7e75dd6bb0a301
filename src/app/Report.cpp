#include "app/Report.h"

#include "engine/display/Window.h"

#include <cctype>
#include <fmt/core.h>

namespace vevizir::app {

void reportFailure(std::string_view message, const MessageBox& box) {
    fmt::print(stderr, "vevizir: {}\n", message);
    std::fflush(stderr);
    // Without a display the box fails at once, and the error stream has said it all. The box's text is a sentence.
    std::string sentence(message);
    if (!sentence.empty()) sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    box("Vevizir cannot start", sentence);
}

void reportFailure(std::string_view message) {
    reportFailure(message, showMessageBox);
}

} // namespace vevizir::app
