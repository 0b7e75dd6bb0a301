/*
 * Rounds the absolute value, then edits its text and puts the sign back last.
 */
#include "engine/ui/NumberFormat.h"

#include "engine/core/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace vevizir::inline engine {

std::string formatNumber(double value, int fractionalDigits, bool trailingZeros) {
    if (!std::isfinite(value)) return numberToText(value);

    // The nudge lets a half that binary fractions store just short of it (1.005) round as it is written.
    const double factor = std::pow(10.0, fractionalDigits);
    const double rounded = std::round(std::abs(value) * factor * (1 + 1e-15)) / factor;
    std::string text = fmt::format("{:.{}f}", rounded, fractionalDigits);

    // Without digits after the point, the zeros belong to the number: 100 would shrink to 1.
    if (!trailingZeros && fractionalDigits > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
    }
    // Goes from right to left, so positions still to come stay valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > 3; end -= 3) text.insert(end - 3, ",");
    // What rounds to zero loses its sign: -0.004 with two digits gives 0.00.
    return value < 0 && rounded > 0 ? "-" + text : text;
}

std::string formatCurrency(double value, int fractionalDigits, std::string_view symbol) {
    std::string text = formatNumber(value, fractionalDigits);
    return text.insert(text.starts_with('-') ? 1 : 0, symbol);
}

} // namespace vevizir::inline engine
