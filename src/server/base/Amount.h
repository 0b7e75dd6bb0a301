#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace vevizir::server {

// Coins or miles, held in whole hundredths so that sums never drift.
class Amount {
public:
    constexpr Amount() = default;

    static Amount of(double units) { return Amount(std::llround(units * HUNDREDTHS)); }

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

    explicit constexpr Amount(std::int64_t hundredths) : _hundredths(hundredths) {}

    std::int64_t _hundredths = 0;
};

} // namespace vevizir::server
