#include "game/shop/collections/CollectionWidget.h"

#include "engine/display/DisplayEvents.h"
#include "engine/display/PictureLoader.h"

namespace vevizir::shop {

void loadArt(MovieClip& clip, std::string_view holderName, const std::string& url) {
    MovieClip& holder = clip.part(holderName);
    MovieClip& waitClip = clip.part("loaderMc");
    const auto picture = holder.add<PictureLoader>();
    picture->box = holder.localBounds();
    waitClip.visible = true;
    clip.listen(*picture, PictureEvent::LOADED, [&waitClip] { waitClip.visible = false; });
    picture->load(url);
}

CollectionWidget::CollectionWidget(int id, const std::string& pictureUrl)
    : MovieClip("CollectionWidget"), destinationId(id) {
    name = fmt::format("collection{}", id);
    childrenTakeInput = false;
    handCursor = true;
    loadArt(*this, "picHolderMc", pictureUrl);

    showOn(PointerEvent::OVER, "over", "completed_over");
    showOn(PointerEvent::PRESS, "down", "completed_down");
    showOn(PointerEvent::OUT, "enable", "completed");
    showOn(PointerEvent::RELEASE, "enable", "completed");
}

void CollectionWidget::showOn(const EventType& type, std::string_view state, std::string_view completedState) {
    listen(*this, type, [this, state, completedState] {
        if (!_locked) gotoAndStop(_completed ? completedState : state);
    });
}

void CollectionWidget::lock() {
    _locked = true;
    handCursor = false;
    gotoAndStop("disable");
}

void CollectionWidget::complete() {
    _completed = true;
    itemsCountTxt.visible = false;
    gotoAndStop("completed");
}

} // namespace vevizir::shop
