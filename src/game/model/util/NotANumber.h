#pragma once

#include <limits>

namespace vevizir::inline model {

// What a number holds until it is set. Every comparison with it is false; test for it with std::isnan.
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

} // namespace vevizir::inline model
