#pragma once

#include <string>
#include <string_view>

namespace vevizir::inline engine {

// A digest of 32 bytes, by which bytes too large to keep are known again: no other bytes can be found that share it.
std::string digestOf(std::string_view bytes);

} // namespace vevizir::inline engine
