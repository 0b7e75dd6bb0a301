#pragma once

#include <string>
#include <string_view>

namespace vevizir::inline engine {

// Amounts as en-US writes them, rounded to the nearest with halves away from zero: "1,234.50". Without trailing zeros
// that is "1,234.5".
std::string formatNumber(double value, int fractionalDigits = 0, bool trailingZeros = true);

// "$1,234.50", "-$3.00".
std::string formatCurrency(double value, int fractionalDigits = 2, std::string_view symbol = "$");

} // namespace vevizir::inline engine
