#pragma once

#include "engine/core/Owner.h"

namespace vevizir::inline engine {

// A wait that can be stopped or started anew, held as a member: `Timer _hideTimer{*this};`
class Timer {
public:
    static constexpr int ENDLESS = 0;

    explicit Timer(const Owner& owner) : _owner(owner) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Each replaces whatever the timer was waiting for.
    void start(Millis delay, Callback callback) { repeat(delay, std::move(callback), 1); }
    void repeat(Millis interval, Callback callback, int count = ENDLESS);
    void stop() { _run.reset(); }

    // False inside the last tick.
    bool running() const;
    // Ticks since the timer was last started.
    int currentCount() const;

private:
    struct Run;

    OwnerRef _owner;
    std::shared_ptr<Run> _run;
};

} // namespace vevizir::inline engine
