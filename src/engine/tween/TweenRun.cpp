/*
 * Runs tweens on the loop's clock: launch registers one, awaitDelay fixes its start once the
 * caller has set it up, begin takes the start values, update writes the frames between, and finish
 * writes the end and calls back. These steps pass through perform, which ends the tween when its
 * owner or target is gone or a step throws.
 */
#include "engine/tween/TweenRun.h"

#include "engine/core/Loop.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline engine {
namespace {

// Every tween that exists, oldest first.
std::vector<TweenRun*>& allRuns() {
    static std::vector<TweenRun*> runs;
    return runs;
}

} // namespace

std::shared_ptr<TweenRun> TweenRun::launch(const Owner& owner, const Owner& target, Millis duration) {
    auto run = std::make_shared<TweenRun>();
    run->owner = owner;
    run->target = target;
    run->duration = duration > 0ms ? duration : 0ms;
    allRuns().push_back(run.get());

    Loop& loop = Loop::current();
    run->_start = loop.now();
    run->listen(loop, LoopEvent::ANIMATE, [run] { run->perform(&TweenRun::update); });
    // The caller has yet to set it up, so even its delay is not known before the end of the turn.
    loop.atEndOfTurn(*run, [raw = run.get()] { raw->perform(&TweenRun::awaitDelay); });
    return run;
}

void TweenRun::killAllOf(const Owner& target) {
    for (TweenRun* run : allRuns()) {
        if (run->target.is(target)) run->kill();
    }
}

TweenRun::~TweenRun() {
    std::erase(allRuns(), this);
}

void TweenRun::kill() {
    if (silenced()) return;
    Loop& loop = Loop::current();
    // Unlistening drops the listener's shared pointer, perhaps the last, while a method of this
    // run may still be executing. Holding it until the end of the turn also keeps the destructor
    // from erasing from allRuns while killAllOf or replaceOlder loops over it.
    loop.releaseAtEndOfTurn(shared_from_this());
    unlisten(loop);
    silence();
}

// Start and end are calls on the loop's clock, not on its frames, so they come at their exact moments and in order.
void TweenRun::at(Millis moment, void (TweenRun::*step)()) {
    Loop::current().schedule(*this, moment, [this, step] { perform(step); });
}

void TweenRun::perform(void (TweenRun::*step)()) {
    if (!active()) return kill();
    try {
        owner.call([&] { target.call([&] { (this->*step)(); }); });
    } catch (...) {
        kill();
        throw;
    }
}

void TweenRun::awaitDelay() {
    // Counted from the launch, not from this call: launched at 1000 ms with a delay of 500 and a
    // duration of 250, it begins at 1500 and finishes at 1750.
    _start += delay;
    if (_start <= Loop::current().now()) begin();
    else at(_start, &TweenRun::begin);
}

void TweenRun::begin() {
    _begun = true;
    replaceOlder();
    if (!startValuesKnown) {
        for (Property& property : properties) property.start = property.read();
    }
    if (!endless) at(_start + duration, &TweenRun::finish);
    if (onStart) onStart();
}

void TweenRun::update() {
    if (!_begun || duration == 0ms) return;
    const double laps = (Loop::current().now() - _start) / duration;
    // An endless tween keeps only the fraction: 900 ms into laps of 400 is 2.25, so progress is
    // 0.25.
    write(endless ? std::fmod(laps, 1) : laps);
}

void TweenRun::finish() {
    write(1);
    // The onUpdate called by write may have killed the tween, which then must not complete.
    if (!active()) return;
    kill();
    if (onComplete) onComplete();
    if (afterComplete) afterComplete();
}

void TweenRun::write(double progress) {
    const double share = applyEase(ease, progress);
    for (const Property& property : properties) property.write(std::lerp(property.start, property.end, share));
    if (onUpdate) onUpdate();
}

void TweenRun::replaceOlder() {
    const auto taken = [this](const Property& property) {
        return std::ranges::count(properties, property.identity, &Property::identity) > 0;
    };
    for (TweenRun* other : allRuns()) {
        // Tweens still waiting for their delay are spared; they take over when they begin.
        if (other == this || !other->_begun || other->target.get() != target.get()) continue;
        if (std::erase_if(other->properties, taken) > 0 && other->properties.empty()) other->kill();
    }
}

} // namespace vevizir::inline engine
