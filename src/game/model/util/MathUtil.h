#pragma once

namespace vevizir::inline model {

// The game's own ways of rounding.
struct MathUtil {
    // To the nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2.
    static double roundHalfUp(double value);
    // Cuts toward zero to a multiple of 1 / (10 * digits), so two digits give steps of 0.05, not of 0.01; NaN gives 0.
    // With no digits it rounds halves upward.
    static double RoundDecimal(double value, unsigned digits);
};

} // namespace vevizir::inline model
