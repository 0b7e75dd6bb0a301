/*
 * Shows one collection as a tile whose frame follows the pointer, with its picture loaded behind a
 * wait clip. The two flags choose the frame: a locked tile ignores the pointer, and a completed
 * one uses its own set of frames.
 */
#include "game/shop/collections/CollectionWidget.h"

#include "engine/display/DisplayEvents.h"
#include "engine/display/PictureLoader.h"

namespace vevizir::shop {

void loadArt(Clip& clip, std::string_view holderName, const std::string& url) {
    Clip& holder = clip.part(holderName);
    Clip& waitClip = clip.part("loaderMc");
    const auto picture = holder.add<PictureLoader>();
    picture->box = holder.localBounds();
    waitClip.visible = true;
    // Listening before load means that a picture which arrives at once still hides the wait clip.
    clip.listen(*picture, PictureEvent::LOADED, [&waitClip] { waitClip.visible = false; });
    picture->load(url);
}

CollectionWidget::CollectionWidget(int id, const std::string& pictureUrl)
    : Clip("CollectionWidget"), destinationId(id) {
    name = fmt::format("collection{}", id);
    childrenTakeInput = false;
    handCursor = true;
    loadArt(*this, "picHolderMc", pictureUrl);

    showOn(PointerEvent::OVER, "over", "completed_over");
    showOn(PointerEvent::PRESS, "down", "completed_down");
    showOn(PointerEvent::OUT, "enable", "completed");
    showOn(PointerEvent::RELEASE, "enable", "completed");
}

// The lambda keeps views, not copies, of the state names, so they must outlive the tile, as string
// literals do.
void CollectionWidget::showOn(const EventType& type, std::string_view state, std::string_view completedState) {
    listen(*this, type, [this, state, completedState] {
        if (!_locked) stopAt(_completed ? completedState : state);
    });
}

// Called after complete(), this leaves "disable" as the frame shown.
void CollectionWidget::lock() {
    _locked = true;
    handCursor = false;
    stopAt("disable");
}

void CollectionWidget::complete() {
    _completed = true;
    itemsCountTxt.visible = false;
    stopAt("completed");
}

} // namespace vevizir::shop
