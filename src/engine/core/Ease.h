#pragma once

#include <optional>
#include <string_view>

namespace vevizir::inline engine {

enum class Ease { linear, hold, quadIn, quadOut, quadInOut, cubicOut, cubicInOut, sineInOut, backOut, bounceOut };

// How far a movement has come (0 at its start, exactly 1 at its end) after `progress` of its time.
double applyEase(Ease ease, double progress);

// By the name that it has in the enumeration.
std::optional<Ease> easeNamed(std::string_view name);

} // namespace vevizir::inline engine
