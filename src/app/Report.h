#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vevizir::app {

// Shows a title and a message to the player and waits; false when it could not.
using MessageBox = std::function<bool(const std::string& title, const std::string& message)>;

// Says why the game ends, on the error stream and in a message box: a player who started it from a desktop menu sees
// no error stream.
void reportFailure(std::string_view message, const MessageBox& box);
void reportFailure(std::string_view message);

} // namespace vevizir::app
