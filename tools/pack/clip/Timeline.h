#pragma once

#include "svg/Xml.h"

#include <map>

namespace vevizir::pack {

struct Action {
    int frame;
    std::string verb;  // stop, goto, show, hide or play
    int target = 0;    // the frame of a goto
    std::string part;  // for show, hide and play
    std::string label; // where play starts, if it says
};

// First and last frame, both included.
using FrameRange = std::pair<int, int>;

struct Keyframe {
    int frame;
    std::string ease;
    double value;
};

// The keyframes of each of x, y, rotation, scaleX, scaleY and alpha that has any.
using Tracks = std::map<std::string, std::vector<Keyframe>>;

// What data-frames, data-labels and data-actions say, and the reader of the attributes that count in its frames.
struct Timeline {
    Timeline() = default;
    explicit Timeline(Element element);

    int frameOf(const std::string& frameOrLabel) const;
    std::vector<FrameRange> readShow(std::string_view text) const;
    Tracks readKeys(std::string_view text) const;

    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<Action> actions;
};

// Whether a part with these ranges shows on the frame; without any it always does.
bool isShown(const std::vector<FrameRange>& ranges, int frame);

double valueAt(const std::vector<Keyframe>& track, int frame);

// Removes from a drawing that is baked flat what does not show on its first frame.
void putAtRest(Element root);

} // namespace vevizir::pack
