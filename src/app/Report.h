#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vevizir::app {

// Shows a title and a message to the player and waits; false when it could not.
using MessageBox = std::function<bool(const std::string& title, const std::string& message)>;

// When a failure ended the game: before the window ran, or while the player played.
enum class Phase { start, play };

// Says why the game ends, on the error stream and in a message box: a player who started it from a desktop menu sees
// no error stream. A failure in play says that the game stopped, rather than that it cannot start.
void reportFailure(std::string_view message, Phase phase, const MessageBox& box);
void reportFailure(std::string_view message, Phase phase);

} // namespace vevizir::app
