#pragma once

#include "engine/core/Ease.h"
#include "engine/display/Image.h"
#include "engine/display/TextStyle.h"

#include <variant>

// A clip as the packer describes it (docs/art.md). Plain data, shared by all instances of the clip.
namespace vevizir::inline engine {

struct Keyframe {
    int frame = 1;
    double value = 0;
    Ease ease = Ease::linear; // of the way to this keyframe
};

// How one property of a part moves. Position and rotation add to the part's placement; scale and alpha multiply it.
struct Track {
    enum class Property { x, y, rotation, scaleX, scaleY, alpha };

    Property property = Property::x;
    std::vector<Keyframe> keyframes; // at least one, by rising frame
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

struct FrameAction {
    enum class Kind { stop, jump, show, hide, play };

    int frame = 1;
    Kind kind = Kind::stop;
    int jumpTo = 1;
    std::string part;  // show, hide, play
    std::string label; // play; empty to play on from where the part stands
};

struct Timeline {
    int frames = 1;
    std::vector<FrameLabel> labels; // by rising frame
    std::vector<FrameAction> actions;
};

struct PartDefinition;

// The root of a clip, or a group inside it.
struct ClipDefinition {
    std::vector<PartDefinition> parts; // from the back to the front
    std::optional<Timeline> timeline;  // absent in a group that follows the timeline around it
    std::optional<Rect> bounds;
    std::optional<Rect> mask;
};

// Baked drawing. The image's area says where it lies.
struct PictureDefinition {
    std::shared_ptr<const Image> image;
};

// The field's top left corner is its origin; the first baseline lies one font size below.
struct FieldDefinition {
    TextStyle style;
    std::string text;
    double width = 0;
    int lines = 1; // more than one: the text wraps
    bool middle = false;
    bool input = false;
};

// Another clip, looked up in the domain when the part is made. Its own bounds and mask hold unless given here.
struct NestedClipDefinition {
    std::string className;
    std::optional<Rect> bounds;
    std::optional<Rect> mask;
};

struct PartDefinition {
    std::string name; // empty when code has no business with it
    std::variant<ClipDefinition, PictureDefinition, FieldDefinition, NestedClipDefinition> content;

    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // degrees, clockwise
    double alpha = 1;
    bool hidden = false;
    Blend blend = Blend::normal;

    std::vector<FrameRange> shownOn; // empty: on every frame
    std::vector<Track> tracks;
};

} // namespace vevizir::inline engine
