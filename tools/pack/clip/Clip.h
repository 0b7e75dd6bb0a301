#pragma once

#include "clip/Geometry.h"
#include "clip/TextField.h"
#include "clip/Timeline.h"
#include "svg/Library.h"

namespace vevizir::pack {

// Baked pixels to one stage pixel.
inline constexpr double DENSITY = 2;

// Neighbouring plain elements, which become one picture.
struct Layer {
    std::string markup; // complete in itself, in the coordinates of the part that holds it
    Box limit;          // nothing outside is kept
    double density = DENSITY;
    bool mayBeBlank = false;
};

// One object of a clip: a picture, a text field, another clip or a group of further parts.
struct Part {
    std::string place; // file and element, for messages
    std::string name;
    Placement placement;
    double alpha = 1;
    bool hidden = false;
    bool additive = false;
    std::optional<Box> bounds;
    std::optional<Box> mask;
    std::vector<FrameRange> shown;
    Tracks tracks;

    std::optional<Layer> layer;
    std::optional<TextField> field;
    std::string clip;
    std::optional<Timeline> timeline;
    std::vector<Part> children;
};

struct Clip {
    std::string className;
    std::string fileName; // without its extension
    Box viewBox;
    Part root;
};

// Splits a source into its parts and the layers between them.
Clip readClip(const Library& library, const Source& source);

// Reads a source as one layer, at rest; its ids name no parts.
Clip readFlat(const Library& library, const Source& source);

// Calls `visit` for the part and everything in it.
template <class AnyPart, class Visit>
void forEachPart(AnyPart& part, const Visit& visit) {
    visit(part);
    for (auto& child : part.children) forEachPart(child, visit);
}

} // namespace vevizir::pack
