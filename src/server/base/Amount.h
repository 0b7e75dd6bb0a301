#pragma once

#include <fmt/core.h>

#include <cmath>
#include <compare>
#include <cstdint>
#include <stdexcept>

namespace vevizir::server {

// Coins or miles, held in whole hundredths so that sums never drift.
class Amount {
public:
    constexpr Amount() = default;

    // Fails for a number of units that no amount can hold, which rounding would turn into any other.
    static Amount of(double units) {
        const double hundredths = std::round(units * HUNDREDTHS);
        if (!(std::abs(hundredths) < LIMIT)) throw std::out_of_range(fmt::format("{} is out of range", units));
        return Amount(static_cast<std::int64_t>(hundredths));
    }

    double value() const { return static_cast<double>(_hundredths) / HUNDREDTHS; }
    bool isWhole() const { return _hundredths % HUNDREDTHS == 0; }
    bool isMultipleOf(Amount step) const { return _hundredths % step._hundredths == 0; }
    // The product, cut to whole units.
    Amount scaled(double factor) const { return of(std::floor(of(value() * factor).value())); }

    Amount operator+(Amount other) const { return Amount(_hundredths + other._hundredths); }
    Amount operator-(Amount other) const { return Amount(_hundredths - other._hundredths); }
    Amount operator*(std::int64_t factor) const { return Amount(_hundredths * factor); }
    Amount& operator+=(Amount other) { return *this = *this + other; }
    Amount& operator-=(Amount other) { return *this = *this - other; }
    auto operator<=>(const Amount&) const = default;

private:
    static constexpr int HUNDREDTHS = 100;
    static constexpr double LIMIT = 0x1p63; // hundredths; the first that an int64 cannot hold

    explicit constexpr Amount(std::int64_t hundredths) : _hundredths(hundredths) {}

    std::int64_t _hundredths = 0;
};

} // namespace vevizir::server
