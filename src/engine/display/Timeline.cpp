/*
 * Runs a clip's frames, which count from 1, off the loop's ANIMATE event. Each tick enters the
 * whole frames that have passed, one by one, so that their actions run, and then poses the parts
 * once at a fractional frame, so that motion is smooth between frames. Jumps enter and pose their
 * frame at once, without waiting for a tick.
 */
#include "engine/core/Loop.h"
#include "engine/display/Clip.h"
#include "engine/display/ClipDefinition.h"

#include <algorithm>

// A clip's timeline.
namespace vevizir::inline engine {
namespace {

// Jumps that land on further jumps are followed this far.
constexpr int MAX_JUMPS = 8;
// After a longer stall a timeline does not make up for all the frames that it missed.
constexpr Millis MAX_CATCH_UP = 10s;

const Timeline& timelineOf(const ClipClass& clip) {
    static const Timeline still;
    return clip.definition->timeline ? *clip.definition->timeline : still;
}

// Needs at least one keyframe, in order of frame. Outside the keys the nearest value holds.
// Between them the later key's ease applies: from 0 at frame 1 to 100 at frame 11, frame 6 is
// halfway, which is 50 if the ease is linear.
double valueAt(const Track& track, double frame) {
    const auto next = std::ranges::upper_bound(track.keyframes, frame, {}, &Keyframe::frame);
    if (next == track.keyframes.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == track.keyframes.end()) return last.value;
    return last.value +
           (next->value - last.value) * applyEase(next->ease, (frame - last.frame) / (next->frame - last.frame));
}

// Tracks are relative to the part's rest state. Position and rotation are added, scale and alpha
// multiplied: a rest alpha of 0.5 and a value of 0.5 give 0.25.
void apply(Track::Property property, double value, const PartDefinition& rest, DisplayObject& object) {
    switch (property) {
    case Track::Property::x: object.x = rest.position.x + value; break;
    case Track::Property::y: object.y = rest.position.y + value; break;
    case Track::Property::rotation: object.rotation = rest.rotation + value; break;
    case Track::Property::scaleX: object.scaleX = rest.scaleX * value; break;
    case Track::Property::scaleY: object.scaleY = rest.scaleY * value; break;
    case Track::Property::alpha: object.alpha = rest.alpha * value; break;
    }
}

} // namespace

void Clip::play() {
    // A clip already playing keeps its place within the current frame.
    if (_playing || totalFrames() == 1) return;
    _playing = true;
    _frameStart = Loop::current().now();
    listen(Loop::current(), LoopEvent::ANIMATE, [this] { advance(); });
}

void Clip::stop() {
    if (std::exchange(_playing, false)) unlisten(Loop::current(), LoopEvent::ANIMATE);
}

int Clip::totalFrames() const {
    return timelineOf(_class).frames;
}

std::string_view Clip::currentLabel() const {
    const std::vector<FrameLabel>& labels = timelineOf(_class).labels;
    // The label in force is the last one at or before the frame: with labels at 1 and 10, frame 9
    // still has the first.
    const auto next = std::ranges::upper_bound(labels, _frame, {}, &FrameLabel::frame);
    return next == labels.begin() ? std::string_view() : std::prev(next)->name;
}

bool Clip::hasLabel(std::string_view label) const {
    return std::ranges::count(timelineOf(_class).labels, label, &FrameLabel::name) > 0;
}

int Clip::frameOf(std::string_view label) const {
    for (const FrameLabel& known : timelineOf(_class).labels) {
        if (known.name == label) return known.frame;
    }
    fail("the clip {} {} has no label {}", className(), name, label);
}

void Clip::jump(int frame, bool playing) {
    // Stopping first makes play start the frame's time afresh. Playing comes before entering the
    // frame, so that a stop action there has the last word.
    stop();
    if (playing) play();
    enterFrame(frame, MAX_JUMPS);
    pose(_frame);
}

void Clip::advance() {
    if (!_playing) return;
    const Millis now = Loop::current().now();
    // After a stall of 60 s only the last 10 s are played through.
    _frameStart = std::max(_frameStart, now - MAX_CATCH_UP);
    // A hair's breadth of tolerance, since a frame is no whole number of milliseconds.
    while (_playing && now - _frameStart >= FRAME_TIME - 1us) {
        _frameStart += FRAME_TIME;
        // Wraps around: in a clip of 30 frames, 29 leads to 30 and 30 to 1.
        enterFrame(_frame % totalFrames() + 1, MAX_JUMPS);
    }
    // The tolerance above can put the frame's start slightly after now, hence the floor of 0. A
    // stopped clip rests on the whole frame.
    pose(_frame + (_playing ? std::max(0.0, (now - _frameStart) / FRAME_TIME) : 0));
    // Comes after the pose, so handlers see the parts where they came to rest.
    if (!_playing) raise(DisplayEvent::TIMELINE_STOPPED);
}

void Clip::enterFrame(int frame, int jumpsLeft) {
    _frame = std::clamp(frame, 1, totalFrames());
    for (const FrameAction& action : timelineOf(_class).actions) {
        if (action.frame != _frame) continue;
        switch (action.kind) {
        case FrameAction::Kind::stop: stop(); break;
        case FrameAction::Kind::show: partAs<DisplayObject>(action.part).visible = true; break;
        case FrameAction::Kind::hide: partAs<DisplayObject>(action.part).visible = false; break;
        case FrameAction::Kind::play:
            if (action.label.empty()) part(action.part).play();
            else part(action.part).playFrom(action.label);
            break;
        case FrameAction::Kind::jump:
            // Resumes a clip that an earlier action of this frame has stopped.
            play();
            if (jumpsLeft > 0) enterFrame(action.jumpTo, jumpsLeft - 1);
            // The jump may have changed the current frame, so the remaining actions of the old one
            // are passed over.
            return;
        }
    }
}

void Clip::pose(double frame) {
    // Visibility goes by the whole frame: at 4.7 a part shown on frames 1 to 4 is still there.
    const auto holds = [whole = static_cast<int>(frame)](FrameRange range) {
        return whole >= range.first && whole <= range.last;
    };
    for (Slot& slot : _slots) {
        const PartDefinition& definition = *slot.definition;
        slot.object->_onTimeline = definition.shownOn.empty() || std::ranges::any_of(definition.shownOn, holds);

        for (std::size_t i = 0; i < definition.tracks.size(); ++i) {
            const Track& track = definition.tracks[i];
            const double value = valueAt(track, frame);
            // Written only when the track's value changes, so what other code sets on the part
            // lasts while the track stands still.
            if (std::exchange(slot.keyed[i], value) != value) apply(track.property, value, definition, *slot.object);
        }

        const auto* group = std::get_if<ClipDefinition>(&definition.content);
        // A group without a timeline of its own is posed at this clip's frame.
        if (group && !group->timeline) slot.clip->pose(frame);
    }
}

} // namespace vevizir::inline engine
