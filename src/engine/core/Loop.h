#pragma once

#include "engine/core/Current.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Journal.h"
#include "engine/core/Random.h"

#include <map>

namespace vevizir::inline engine {

// Raised by the loop once a turn, in this order, after the timers that were due.
struct LoopEvent : EventClass<"LoopEvent"> {
    static constexpr Type POLL{"loop_poll"};       // answers from outside are delivered
    static constexpr Type ANIMATE{"loop_animate"}; // tweens and timelines move
    static constexpr Type ENTER_FRAME{"loop_enter_frame"};
};

// The game's clock and its one thread of work. It never looks at a real clock: whoever runs the game moves it on.
class Loop final : public EventDispatcher, public Current<Loop> {
public:
    explicit Loop(std::uint64_t seed = 1) : _random(seed) {}
    ~Loop() override;

    // Inside a timer's callback, the exact moment at which it was due.
    Millis now() const { return _now; }
    Random& random() { return _random; }

    // One turn: runs the timers due until `time` in order, raises the loop's events and ends the turn.
    void advanceTo(Millis time);

    // The last guard: a failure inside `work` is logged and the game goes on.
    void guard(const Callback& work);
    // Runs what was put off to the end of the turn, then lets go of what was removed during it.
    void endTurn();

    // A call that is already due runs in the next turn, so that no chain of them can hold the clock.
    void schedule(const Owner& owner, Millis due, Callback callback);

    void atEndOfTurn(const Owner& owner, Callback callback);
    void releaseAtEndOfTurn(std::shared_ptr<const void> object);

    void record(Journal::Kind kind, std::string_view text);

    Journal journal;
    // Told of each failure that reaches the last guard.
    std::function<void(const std::string& message)> onFailure;

private:
    struct Task {
        OwnerRef owner;
        Callback callback;
    };

    void run(const Task& task);

    Millis _now{};
    Random _random;
    std::multimap<Millis, Task> _scheduled;
    std::vector<Task> _nextTurn;
    std::vector<Task> _endOfTurn;
    std::vector<std::shared_ptr<const void>> _released;
    std::size_t _pruneAt = 0;
};

} // namespace vevizir::inline engine
