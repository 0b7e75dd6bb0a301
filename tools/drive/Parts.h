#pragma once

#include "engine/display/DisplayObject.h"

// What a player can see of the display tree.
namespace vevizir::drive {

struct VisiblePart {
    DisplayObject* object;
    Rect area; // on the stage, within every mask
    int depth;
};

// Shown, not wholly transparent and at least partly on the stage; parents first, from the back to the front.
std::vector<VisiblePart> visibleParts();
// The same for one object and what it holds, such as a pop-up: a look at less than the whole screen.
std::vector<VisiblePart> visibleParts(DisplayObject& within);

// By instance or class name, or along a path "a/b" of such names; "a[2]" is the third match of "a".
std::vector<VisiblePart> findParts(std::string_view path);
// The same among parts that `visibleParts` has listed, for many paths in one look at the screen.
std::vector<VisiblePart> findParts(std::string_view path, const std::vector<VisiblePart>& all);

// What a text field, or the picture of one, reads; nothing for any other object.
std::optional<std::string> textOf(const DisplayObject& object);

// A point at which a tap reaches the part, if there is one.
std::optional<Point> reachablePoint(const VisiblePart& part);
// The same for the first of these parts that a tap reaches.
std::optional<Point> reachablePoint(const std::vector<VisiblePart>& parts);

// Its name and class, for a person to read.
std::string describe(const DisplayObject& object);

} // namespace vevizir::drive
