/*
 * Turns a clock that is moved from outside into ordered work: calls left from the last turn,
 * timers by due time, three events, then whatever was put off to the end. Callbacks pass through
 * guard(), so a std::exception from one is logged and those after it still run. Objects handed
 * over for release are let go last.
 */
#include "engine/core/Loop.h"

#include "engine/core/Log.h"

namespace vevizir::inline engine {

Loop::~Loop() {
    // What dies here may still talk to the loop, so it goes while the loop is whole.
    while (!_released.empty()) std::exchange(_released, {});
}

void Loop::advanceTo(Millis time) {
    // The list is swapped out first, because a callback may schedule a call that is already due,
    // which appends to _nextTurn during this walk.
    for (const auto& task : std::exchange(_nextTurn, {})) run(task);
    while (!_scheduled.empty() && _scheduled.begin()->first <= time) {
        // Taken out before it runs, so the callback may add to or prune the map. A timer due at
        // 150ms that asks for 30ms more lands at 180ms and still runs in a turn that goes to
        // 200ms.
        const auto due = _scheduled.extract(_scheduled.begin());
        _now = std::max(_now, due.key());
        run(due.mapped());
    }
    _now = std::max(_now, time);

    guard([this] { raise(LoopEvent::POLL); });
    guard([this] { raise(LoopEvent::ANIMATE); });
    guard([this] { raise(LoopEvent::ENTER_FRAME); });
    endTurn();
}

void Loop::guard(const Callback& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        writeLog(LogLevel::error, failure.what());
        if (onFailure) onFailure(failure.what());
    }
}

void Loop::endTurn() {
    while (!_endOfTurn.empty() || !_released.empty()) {
        while (!_endOfTurn.empty()) {
            for (const Task& task : std::exchange(_endOfTurn, {})) run(task);
        }
        // Destructors that run here may put off or release more, hence the outer loop that checks
        // both lists again.
        std::exchange(_released, {});
    }
}

void Loop::schedule(const Owner& owner, Millis due, Callback callback) {
    // Cancelled long waits (the idle watch restarts at every touch) would otherwise pile up until they are due.
    if (_scheduled.size() >= _pruneAt) {
        std::erase_if(_scheduled, [](const auto& entry) { return !entry.second.owner.get(); });
        // With 100 entries left the next sweep waits for 264, so sweeps stay rare as the map
        // grows.
        _pruneAt = 2 * _scheduled.size() + 64;
    }

    Task task{owner, std::move(callback)};
    if (due > _now) _scheduled.emplace(due, std::move(task));
    else _nextTurn.push_back(std::move(task));
}

void Loop::atEndOfTurn(const Owner& owner, Callback callback) {
    _endOfTurn.push_back({owner, std::move(callback)});
}

void Loop::releaseAtEndOfTurn(std::shared_ptr<const void> object) {
    _released.push_back(std::move(object));
}

void Loop::record(Journal::Kind kind, std::string_view text) {
    if (journal.recording) journal.entries.push_back({_now, kind, std::string(text)});
}

void Loop::run(const Task& task) {
    guard([&] { task.owner.call(task.callback); });
}

} // namespace vevizir::inline engine
