#pragma once

#include "engine/core/Timer.h"
#include "engine/display/Clip.h"

namespace vevizir::inline kit {

// A departure board, 216 x 70, that counts the days, hours and minutes of a frequent-flyer period down.
class DayTimeCounter final : public Clip {
public:
    DayTimeCounter() : Clip("DayTimeCounter") {}

    // Shows one minute less at once, the present minute having begun. Later calls keep the first one's rhythm.
    void setDayAndTime(std::string_view days, std::string_view hours, std::string_view minutes);

private:
    void tick();

    std::int64_t _days = 0;
    std::int64_t _hours = 0;
    std::int64_t _minutes = 0;
    bool _started = false;
    Timer _timer{*this};
};

using IDayTimeCounter = DayTimeCounter;

} // namespace vevizir::inline kit
