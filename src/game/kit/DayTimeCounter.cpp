/*
 * Holds a remaining time as three numbers and takes a minute off per tick, borrowing from the next
 * larger unit.
 */
#include "game/kit/DayTimeCounter.h"

#include "engine/core/Text.h"
#include "engine/display/TextField.h"

namespace vevizir::inline kit {
namespace {

constexpr int MAX_TICKS = 1000;

} // namespace

void DayTimeCounter::setDayAndTime(std::string_view days, std::string_view hours, std::string_view minutes) {
    _days = toInt32(textToNumber(days));
    _hours = toInt32(textToNumber(hours));
    _minutes = toInt32(textToNumber(minutes));
    const auto onMinute = [this] { tick(); };
    // The old flag is false only on the first call, so the timer is started once.
    if (!std::exchange(_started, true)) _timer.repeat(1min, onMinute, MAX_TICKS);
    tick();
}

// 0 days, 1 hour, 0 minutes becomes 0, 0, 59. From 0, 0, 0 the borrowing takes the days to -1, so
// the timer stops and all three read 0.
void DayTimeCounter::tick() {
    if (--_minutes < 0) {
        _minutes = 59;
        --_hours;
    }
    if (_hours < 0) {
        _hours = 23;
        --_days;
    }
    if (_days < 0) {
        _timer.stop();
        _days = _hours = _minutes = 0;
    }
    field("daysTxt").setText(std::to_string(_days));
    field("hoursTxt").setText(std::to_string(_hours));
    field("minutesTxt").setText(std::to_string(_minutes));
}

} // namespace vevizir::inline kit
