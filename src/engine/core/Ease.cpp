/*
 * Turns the elapsed share of a movement's time into the share of its distance, and finds a curve
 * by its name. The ends are settled before a curve is chosen, so the helper formulas only see
 * values strictly between 0 and 1.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace vevizir::inline engine {
namespace {

double powerOut(double t, int power) {
    return 1 - std::pow(1 - t, power);
}

double powerInOut(double t, int power) {
    // Two mirrored halves that meet at 0.5: squared, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

double backOut(double t) {
    constexpr double PULL = 1.70158; // overshoots by a tenth
    return 1 + (PULL + 1) * std::pow(t - 1, 3) + PULL * std::pow(t - 1, 2);
}

// A fall and three bounces, each a quarter as high as the last.
double bounceOut(double t) {
    const double time = t * 2.75;
    // A parabola whose lowest point is 1 - height, at apex. Neighbouring arcs both give 1 where
    // they meet; halfway, time is 1.375 and the second arc gives 0.766.
    const auto arc = [time](double apex, double height) { return (time - apex) * (time - apex) + 1 - height; };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5, 1.0 / 4);
    if (time < 2.5) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

} // namespace

double applyEase(Ease ease, double progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
    case Ease::linear: break;
    // Stays at the start until the check above jumps it to 1.
    case Ease::hold: return 0;
    case Ease::quadIn: return progress * progress;
    case Ease::quadOut: return powerOut(progress, 2);
    case Ease::quadInOut: return powerInOut(progress, 2);
    case Ease::cubicOut: return powerOut(progress, 3);
    case Ease::cubicInOut: return powerInOut(progress, 3);
    case Ease::sineInOut: return (1 - std::cos(std::numbers::pi * progress)) / 2;
    case Ease::backOut: return backOut(progress);
    case Ease::bounceOut: return bounceOut(progress);
    }
    return progress;
}

std::optional<Ease> easeNamed(std::string_view name) {
    // A curve missing here still works by its enumerator, but its name finds nothing. Case counts.
    static constexpr std::pair<std::string_view, Ease> NAMES[] = {
        {"linear", Ease::linear},         {"hold", Ease::hold},           {"quadIn", Ease::quadIn},
        {"quadOut", Ease::quadOut},       {"quadInOut", Ease::quadInOut}, {"cubicOut", Ease::cubicOut},
        {"cubicInOut", Ease::cubicInOut}, {"sineInOut", Ease::sineInOut}, {"backOut", Ease::backOut},
        {"bounceOut", Ease::bounceOut},
    };
    for (const auto& [known, ease] : NAMES) {
        if (known == name) return ease;
    }
    return std::nullopt;
}

} // namespace vevizir::inline engine
