#pragma once

#include <string>

namespace vevizir::inline engine {

// For keys and tokens: unguessable, whatever the game's seed.
std::string randomBytes(std::size_t count);

} // namespace vevizir::inline engine
