/*
 * Builds repeated ticks out of single waits. Each start makes a new Run, which owns its own wait,
 * and dropping that Run leaves the loop's pending call without an owner.
 */
#include "engine/core/Timer.h"

namespace vevizir::inline engine {

// One start of a timer. It owns the pending tick, so dropping it cancels that.
struct Timer::Run final : Owner {
    Run(OwnerRef owner, Millis interval, Callback callback, int count)
        : owner(std::move(owner)), interval(interval), callback(std::move(callback)), count(count) {}

    bool finished() const { return count != ENDLESS && ticks >= count; }

    void arm() {
        after(interval, [this] { tick(); });
    }

    void tick() {
        owner.call([this] {
            ++ticks;
            // The next tick is armed before the callback, so a stop() or restart inside the
            // callback cancels it too. Arming afterwards would also end the series if the callback
            // threw.
            if (!finished()) arm();
            callback();
        });
    }

    OwnerRef owner;
    Millis interval;
    Callback callback;
    int count;
    int ticks = 0;
};

void Timer::repeat(Millis interval, Callback callback, int count) {
    _run = std::make_shared<Run>(_owner, interval, std::move(callback), count);
    _run->arm();
}

bool Timer::running() const {
    return _run && !_run->finished();
}

int Timer::currentCount() const {
    return _run ? _run->ticks : 0;
}

} // namespace vevizir::inline engine
