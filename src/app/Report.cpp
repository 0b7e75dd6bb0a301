#include "app/Report.h"

#include "engine/display/Window.h"

#include <fmt/core.h>

namespace vevizir::app {

void reportFailure(std::string_view message, const MessageBox& box) {
    fmt::print(stderr, "vevizir: {}\n", message);
    std::fflush(stderr);
    // Without a display the box fails at once, and the error stream has said it all.
    box("Vevizir cannot start", std::string(message));
}

void reportFailure(std::string_view message) {
    reportFailure(message, showMessageBox);
}

} // namespace vevizir::app
