#pragma once

#include "engine/ui/NumberFormat.h"

#include <cmath>

namespace vevizir::shop {

// A price shows its cents only when it has any.
inline int fractionDigitsOf(double price) {
    return price == std::trunc(price) ? 0 : 2;
}

// Of a souvenir, or of several: "1,250", "12.50".
inline std::string formatPrice(double price) {
    return formatNumber(price, fractionDigitsOf(price));
}

} // namespace vevizir::shop
