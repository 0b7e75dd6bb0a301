#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Owner.h"

#include <vector>

namespace vevizir::inline engine {

class DisplayObject;
class TweenRun;

// A hold on a tween: sets it up right after `tween(...)` has made it, and can kill it later. Dropping the hold does not
// end the tween. An empty or finished one ignores every call.
//     tween(*this, *layer, 0.5s).alpha(0).delay(1s).onComplete([this] { layer->visible = false; });
// Start values are read when the delay is over; from then on it replaces older tweens of the same property of the same
// target. It lands exactly on its end values, and what its completion starts counts from that very moment.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenRun>& run) : _run(run) {}

    // Properties of a target that is a display object.
    Tween& x(double end);
    Tween& y(double end);
    Tween& scaleX(double end);
    Tween& scaleY(double end);
    Tween& scale(double end) { return scaleX(end).scaleY(end); }
    Tween& rotation(double end);
    Tween& alpha(double end);
    Tween& width(double end);
    Tween& height(double end);

    // A number that lives in the target or the owner. To show each step, add `onUpdate`.
    Tween& value(double& number, double end);

    Tween& delay(Millis delay);
    Tween& ease(Ease ease); // quadOut when not given
    // Jumps to the given values at once and moves back to those that the properties have now. Call it last.
    Tween& reversed();
    // Starts over at each end, and never completes.
    Tween& endless();

    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& onComplete(Callback callback);

    // Ends it where it is, without its completion.
    void kill();
    bool active() const;

private:
    friend class Sequence;

    Tween& field(double DisplayObject::*member, double end);

    std::weak_ptr<TweenRun> _run;
};

// A tween that ends with its owner or its target. Without properties it is an ordered delay.
Tween tween(const Owner& owner, const Owner& target, Millis duration);
inline Tween tween(const Owner& self, Millis duration) {
    return tween(self, self, duration);
}

void killTweensOf(const Owner& target);

// Tweens one after the other, held as a member. Each step makes its tween when the one before has completed.
//     _sequence.play({[this] { return tween(*this, 0.25s).alpha(1); }, [this] { return tween(*this, 1s); }});
class Sequence {
public:
    using Step = std::function<Tween()>;

    explicit Sequence(const Owner& owner) : _owner(owner) {}
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // Replaces what was playing. Both may be called from inside a step or one of its callbacks.
    void play(std::vector<Step> steps, Callback onComplete = {});
    void stop();
    bool playing() const;

private:
    struct Run;

    OwnerRef _owner;
    std::shared_ptr<Run> _run;
};

} // namespace vevizir::inline engine
