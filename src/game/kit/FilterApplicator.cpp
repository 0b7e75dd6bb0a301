/*
 * Swaps a display object for a still picture that takes over its name, place, scale, rotation and
 * alpha. FilteredText repeats the swap for each text set through it; a change made directly on the
 * field stays unseen until refresh().
 */
#include "game/kit/FilterApplicator.h"

#include "engine/core/Failure.h"
#include "engine/display/Sprite.h"

namespace vevizir::inline kit {

std::shared_ptr<Snapshot> FilterApplicator::applyTextFilter(DisplayObject& object) {
    auto picture = require(object.parent(), "the parent of a filtered text").add<Snapshot>(object);
    picture->name = object.name;
    picture->moveTo(object.x, object.y);
    picture->scaleX = object.scaleX;
    picture->scaleY = object.scaleY;
    picture->rotation = object.rotation;
    picture->alpha = object.alpha;
    object.visible = false;
    return picture;
}

void FilteredText::setText(std::string_view text) {
    field.setText(text);
    refresh();
}

void FilteredText::setHtmlText(std::string_view html) {
    field.setHtmlText(html);
    refresh();
}

void FilteredText::refresh() {
    // The old picture has to leave first, or each refresh would stack another over it.
    showLive();
    picture = FilterApplicator::applyTextFilter(field);
}

void FilteredText::showLive() {
    if (picture) std::exchange(picture, nullptr)->removeFromParent();
    field.visible = true;
}

} // namespace vevizir::inline kit
