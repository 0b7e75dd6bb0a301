/*
 * Turns calls on a Tween into changes of the TweenRun that does the animating, and chains such
 * runs into a Sequence. A Tween holds its run weakly, and its setters pass through change, which
 * does nothing once the run has ended. What is animated becomes a property of the run: an
 * identity, a way to read it, a way to write it and its end value. A Sequence hands its steps to a
 * Run, which makes one tween at a time and goes on from that tween's afterComplete.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Failure.h"
#include "engine/display/DisplayObject.h"
#include "engine/tween/TweenRun.h"

#include <utility>

namespace vevizir::inline engine {
namespace {

DisplayObject& displayTarget(const TweenRun& run) {
    return require(dynamic_cast<DisplayObject*>(run.target.get()), "the tween's display object");
}

// Changes a tween that is still running.
Tween& change(Tween& hold, const std::weak_ptr<TweenRun>& weak, const auto& edit) {
    if (const auto run = weak.lock(); run && run->active()) edit(*run);
    return hold;
}

} // namespace

Tween& Tween::x(double end) {
    return field(&DisplayObject::x, end);
}

Tween& Tween::y(double end) {
    return field(&DisplayObject::y, end);
}

Tween& Tween::scaleX(double end) {
    return field(&DisplayObject::scaleX, end);
}

Tween& Tween::scaleY(double end) {
    return field(&DisplayObject::scaleY, end);
}

Tween& Tween::rotation(double end) {
    return field(&DisplayObject::rotation, end);
}

Tween& Tween::alpha(double end) {
    return field(&DisplayObject::alpha, end);
}

// A size is another way to write a scale, so the two replace each other.
Tween& Tween::width(double end) {
    return change(*this, _run, [end](TweenRun& run) {
        DisplayObject* object = &displayTarget(run);
        // The address of scaleX is the identity here as it is in value, which is how a width tween
        // and a scaleX tween are matched.
        run.properties.push_back({&object->scaleX, [object] { return object->width(); },
                                  [object](double to) { object->setWidth(to); }, end});
    });
}

Tween& Tween::height(double end) {
    return change(*this, _run, [end](TweenRun& run) {
        DisplayObject* object = &displayTarget(run);
        run.properties.push_back({&object->scaleY, [object] { return object->height(); },
                                  [object](double to) { object->setHeight(to); }, end});
    });
}

Tween& Tween::field(double DisplayObject::*member, double end) {
    return change(*this, _run, [&](TweenRun& run) { value(displayTarget(run).*member, end); });
}

Tween& Tween::value(double& number, double end) {
    return change(*this, _run, [number = &number, end](TweenRun& run) {
        run.properties.push_back({number, [number] { return *number; }, [number](double to) { *number = to; }, end});
    });
}

Tween& Tween::delay(Millis delay) {
    return change(*this, _run, [&](TweenRun& run) { run.delay = delay; });
}

Tween& Tween::ease(Ease ease) {
    return change(*this, _run, [&](TweenRun& run) { run.ease = ease; });
}

Tween& Tween::reversed() {
    return change(*this, _run, [](TweenRun& run) {
        run.startValuesKnown = true;
        for (TweenRun::Property& property : run.properties) {
            // The old end becomes the start and the present value the end; it must be read before
            // the write below changes it. With alpha at 1, alpha(0).reversed() gives start 0 and
            // end 1, and the object jumps to 0. A property added later would keep its default
            // start of 0, as begin no longer reads start values.
            property.start = std::exchange(property.end, property.read());
            property.write(property.start);
        }
    });
}

Tween& Tween::endless() {
    return change(*this, _run, [](TweenRun& run) { run.endless = true; });
}

Tween& Tween::onStart(Callback callback) {
    return change(*this, _run, [&](TweenRun& run) { run.onStart = std::move(callback); });
}

Tween& Tween::onUpdate(Callback callback) {
    return change(*this, _run, [&](TweenRun& run) { run.onUpdate = std::move(callback); });
}

Tween& Tween::onComplete(Callback callback) {
    return change(*this, _run, [&](TweenRun& run) { run.onComplete = std::move(callback); });
}

void Tween::kill() {
    change(*this, _run, [](TweenRun& run) { run.kill(); });
}

bool Tween::active() const {
    const auto run = _run.lock();
    return run && run->active();
}

Tween tween(const Owner& owner, const Owner& target, Millis duration) {
    // The hold keeps only a weak pointer; the listener that launch registers is what keeps the run
    // alive.
    return Tween(TweenRun::launch(owner, target, duration));
}

void killTweensOf(const Owner& target) {
    TweenRun::killAllOf(target);
}

struct Sequence::Run final : Owner {
    void next() {
        if (position == steps.size()) {
            // Silenced before the callback, so playing() is already false inside it and it can
            // start the sequence anew.
            silence();
            if (onComplete) onComplete();
            return;
        }
        current = steps[position++]();
        // The step may itself have called stop or play. That killed only the tween before this
        // one, so the new one has to end here.
        if (silenced()) return current.kill();
        change(current, current._run, [this](TweenRun& run) {
            // A slot apart from onComplete, which the step may have set for itself and which runs
            // first.
            run.afterComplete = [self = OwnerRef(*this), this] { self.call([this] { resume(); }); };
        });
    }

    void resume() {
        owner.call([this] { next(); });
    }

    OwnerRef owner;
    std::vector<Step> steps;
    Callback onComplete;
    std::size_t position = 0;
    Tween current;
};

void Sequence::play(std::vector<Step> steps, Callback onComplete) {
    stop();
    // Stored in _run before the first step runs, so that a stop inside the step finds it. The
    // local copy keeps the run alive when a step calls play again and _run is replaced during
    // resume.
    const auto run = _run = std::make_shared<Run>();
    run->owner = _owner;
    run->steps = std::move(steps);
    run->onComplete = std::move(onComplete);
    run->resume();
}

void Sequence::stop() {
    if (!_run) return;
    _run->silence();
    _run->current.kill();
}

bool Sequence::playing() const {
    return _run && !_run->silenced();
}

} // namespace vevizir::inline engine
