/*
 * Reads the attributes that count in frames, and answers what shows on a frame and what value a
 * keyed property has there. A Timeline must be built before its readShow and readKeys are used,
 * since both go through frameOf, which needs its labels and frame count. readKeys sorts the tracks
 * by frame, as valueAt requires. putAtRest applies the same rules to cut a drawing down to its
 * first frame. Frames count from 1.
 */
#include "clip/Timeline.h"

#include "Support.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace vevizir::pack {
namespace {

constexpr int MAX_FRAMES = 10000;

// Four parabolas of equal steepness that meet where the value is 1, so the motion reaches its
// goal, falls back to 0.75, 0.9375 and 0.984375 in turn, and ends on 1.
double bounceOut(double t) {
    const auto arc = [t](double middle, double top) { return 7.5625 * std::pow(t - middle / 2.75, 2) + top; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

// Each maps progress between two keys to the share of the way covered. `hold` stays at 0 until the
// next key takes over by itself, and `backOut` overshoots: halfway it is at about 1.09.
const std::map<std::string, double (*)(double)> EASES = {
    {"linear", [](double t) { return t; }},
    {"hold", [](double) { return 0.0; }},
    {"quadIn", [](double t) { return t * t; }},
    {"quadOut", [](double t) { return t * (2 - t); }},
    {"quadInOut", [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * std::pow(1 - t, 2); }},
    {"cubicOut", [](double t) { return 1 - std::pow(1 - t, 3); }},
    {"cubicInOut", [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3); }},
    {"sineInOut", [](double t) { return (1 - std::cos(std::numbers::pi * t)) / 2; }},
    {"backOut", [](double t) { return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2); }},
    {"bounceOut", bounceOut},
};

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

std::pair<std::string, std::string> cutAt(char sign, const std::string& text) {
    const auto found = text.find(sign);
    if (found == text.npos) throw Mistake(fmt::format("\"{}\" lacks its \"{}\"", text, sign));
    return {trimmed(text.substr(0, found)), trimmed(text.substr(found + 1))};
}

// The verb and the word count pick the form: "play door open" plays the part door from the label
// open. That label stays text, while the target of a goto becomes a frame here. A target of 0
// means none.
Action readAction(const Timeline& timeline, int frame, const std::string& text) {
    const auto words = split(text);
    const auto is = [&](const char* verb, size_t count) { return words.size() == count && words[0] == verb; };
    if (is("stop", 1)) return {frame, words[0]};
    if (is("goto", 2)) return {frame, words[0], timeline.frameOf(words[1])};
    if (is("show", 2) || is("hide", 2) || is("play", 2)) return {frame, words[0], 0, words[1]};
    if (is("play", 3)) return {frame, words[0], 0, words[1], words[2]};
    throw Mistake(fmt::format("unknown action \"{}\"", text));
}

void removeUnshown(Element parent, const Timeline& outer) {
    const bool hasOwn = parent.attribute("data-frames") || parent.attribute("data-labels");
    // An element with frames or labels of its own rules what lies inside it, but its own data-show
    // is read against the timeline around it.
    const Timeline timeline = hasOwn ? Timeline(parent) : outer;
    // Walks a copy of the child list, since children are removed on the way.
    for (const Element child : std::vector<Element>(parent.begin(), parent.end())) {
        const auto ranges = at(placeOf(child), [&] { return timeline.readShow(child.attribute("data-show").value()); });
        if (child.attribute("data-hidden") || !isShown(ranges, 1)) parent.remove_child(child);
        else removeUnshown(child, timeline);
    }
}

} // namespace

Timeline::Timeline(Element element) {
    const double count = numberOf(element.attribute("data-frames").as_string("1"));
    if (count < 1 || count > MAX_FRAMES) throw Mistake(fmt::format("data-frames must be 1 to {}", MAX_FRAMES));
    frames = static_cast<int>(count);

    // The frame count had to come first, as frameOf checks against it. Labels come before actions,
    // which may name them, and a label may build on an earlier one: "in:5 out:in".
    for (const auto& entry : split(element.attribute("data-labels").value())) {
        const auto [label, frame] = cutAt(':', entry);
        if (!labels.emplace(label, frameOf(frame)).second) throw Mistake("the label \"" + label + "\" is given twice");
    }
    for (const auto& entry : split(element.attribute("data-actions").value(), ";")) {
        const auto [when, what] = cutAt(':', entry);
        // "1 10: stop, hide door" puts both actions on both frames.
        for (const auto& frame : split(when))
            for (const auto& action : split(what, ",")) actions.push_back(readAction(*this, frameOf(frame), action));
    }
    // A stable sort, so that actions on the same frame keep the order in which they were written.
    std::ranges::stable_sort(actions, {}, &Action::frame);
}

int Timeline::frameOf(const std::string& frameOrLabel) const {
    // Labels go first, so a label named "5" is preferred to frame 5.
    if (const auto label = labels.find(frameOrLabel); label != labels.end()) return label->second;
    if (!isDigits(frameOrLabel)) throw Mistake("unknown label \"" + frameOrLabel + "\"");
    const double frame = numberOf(frameOrLabel);
    if (frame < 1 || frame > frames)
        throw Mistake(fmt::format("frame {} lies outside the timeline of {} frames", frameOrLabel, frames));
    return static_cast<int>(frame);
}

std::vector<FrameRange> Timeline::readShow(std::string_view text) const {
    std::vector<FrameRange> ranges;
    for (const auto& word : split(text)) {
        // A lone label covers the frames up to the next later label: with a:1 and b:10 in 20
        // frames, a is 1 to 9 and b is 10 to 20. It is looked up before the word is split, so a
        // label may contain a hyphen. In "a-b" the labels stand for their single frames, here 1 to
        // 10.
        if (const auto label = labels.find(word); label != labels.end()) {
            int last = frames;
            for (const auto& [name, frame] : labels)
                if (frame > label->second) last = std::min(last, frame - 1);
            ranges.emplace_back(label->second, last);
        } else if (const auto ends = split(word, "-"); ends.size() == 2) {
            ranges.emplace_back(frameOf(ends[0]), frameOf(ends[1]));
            if (ranges.back().first > ranges.back().second) throw Mistake("the range " + word + " runs backwards");
        } else ranges.emplace_back(frameOf(word), frameOf(word));
    }
    return ranges;
}

Tracks Timeline::readKeys(std::string_view text) const {
    static const std::set<std::string> properties = {"x", "y", "rotation", "scaleX", "scaleY", "alpha"};
    Tracks tracks;
    for (const auto& entry : split(text, ";")) {
        const auto [head, settings] = cutAt(':', entry);
        const auto words = split(head);
        if (words.empty() || words.size() > 2) throw Mistake("\"" + head + "\" is not FRAME [EASE]");
        const auto ease = words.size() == 2 ? words[1] : "linear";
        if (!EASES.contains(ease)) throw Mistake("unknown ease \"" + ease + "\"");
        for (const auto& setting : split(settings)) {
            const auto [property, value] = cutAt('=', setting);
            // The ease shapes the way towards this key, not away from it, so it has no effect on
            // the first key of a track.
            const Keyframe key{frameOf(words[0]), ease, numberOf(value)};
            if (property == "scale") {
                tracks["scaleX"].push_back(key);
                tracks["scaleY"].push_back(key);
            } else if (properties.contains(property)) tracks[property].push_back(key);
            else throw Mistake("unknown property \"" + property + "\" in a keyframe");
        }
    }
    // Entries may be written in any order. Since "scale" fills two tracks, giving it together with
    // "scaleX" on one frame counts as keyed twice.
    for (auto& [property, keys] : tracks) {
        std::ranges::sort(keys, {}, &Keyframe::frame);
        if (const auto twice = std::ranges::adjacent_find(keys, {}, &Keyframe::frame); twice != keys.end())
            throw Mistake(fmt::format("{} is keyed twice on frame {}", property, twice->frame));
    }
    return tracks;
}

bool isShown(const std::vector<FrameRange>& ranges, int frame) {
    return ranges.empty() ||
           std::ranges::any_of(ranges, [&](FrameRange range) { return range.first <= frame && frame <= range.second; });
}

// The track must hold at least one key and be sorted. Before the first key and after the last the
// value stands still. With 0 on frame 1 and 100 on frame 11 by quadOut, frame 6 has progress 0.5,
// which eases to 0.75 and gives 75. `next` lies after `frame` and `last` does not, so the divisor
// is at least 1.
double valueAt(const std::vector<Keyframe>& track, int frame) {
    const auto next = std::ranges::upper_bound(track, frame, {}, &Keyframe::frame);
    if (next == track.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == track.end()) return last.value;
    const double progress = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, EASES.at(next->ease)(progress));
}

void putAtRest(Element root) {
    const auto isSwitched = [](Element node) { return node.attribute("data-show") || node.attribute("data-hidden"); };
    // The root itself stays. If nothing inside it is switched, there is nothing to remove and its
    // timelines are not read.
    if (root.find_node(isSwitched)) removeUnshown(root, {});
}

} // namespace vevizir::pack
