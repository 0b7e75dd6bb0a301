#include "game/model/util/MathUtil.h"

#include "engine/core/Text.h"

#include <cmath>

namespace vevizir::inline model {

double MathUtil::roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

double MathUtil::RoundDecimal(double value, unsigned digits) {
    if (digits == 0) return roundHalfUp(value);

    // 0.7 * 3 comes out a hair below 2.1, and must not lose a whole step for it.
    constexpr double TOLERANCE = 1e-6; // in steps
    const double factor = 10.0 * digits;
    const double steps = value * factor;
    return toInt32(steps + std::copysign(TOLERANCE, steps)) / factor;
}

} // namespace vevizir::inline model
