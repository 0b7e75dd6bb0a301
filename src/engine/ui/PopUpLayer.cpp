/*
 * Shows each pop-up inside a Backdrop of its own in the stage's pop-up layer. The tree itself is
 * the only record: a pop-up counts as shown when its parent's parent is that layer.
 */
#include "engine/ui/PopUpLayer.h"

#include "engine/display/Stage.h"

#include <cmath>

namespace vevizir::inline engine {
namespace {

// Holds one pop-up. A modal one's reaches over the whole stage, and so takes the taps that miss the pop-up.
class Backdrop final : public Sprite {
public:
    Backdrop(std::shared_ptr<DisplayObject> popUp, Modality modality) {
        if (modality == Modality::modal) fixedBounds = Rect{0, 0, Stage::WIDTH, Stage::HEIGHT};
        else takesInput = false;
        // Takes the backdrop away however the pop-up leaves, so removePopUp needs to remove only
        // the pop-up.
        listen(*popUp, DisplayEvent::REMOVED_FROM_STAGE, [this] { removeFromParent(); });
        addChild(std::move(popUp));
    }
};

Sprite& layer() {
    return *Stage::current().popUpLayer;
}

Sprite* backdropOf(const DisplayObject& popUp) {
    return popUp.parent() && popUp.parent()->parent() == &layer() ? popUp.parent() : nullptr;
}

} // namespace

void PopUpLayer::addPopUp(std::shared_ptr<DisplayObject> popUp, Modality modality) {
    // One already shown is taken out first, and its old backdrop with it.
    removePopUp(require(popUp, "the pop-up to add"));
    layer().add<Backdrop>(std::move(popUp), modality);
}

void PopUpLayer::removePopUp(DisplayObject& popUp) {
    if (backdropOf(popUp)) popUp.removeFromParent();
}

void PopUpLayer::removeAll() {
    layer().removeAllChildren();
}

void PopUpLayer::bringToFront(DisplayObject& popUp) {
    // Moves the whole backdrop, so a modal one also covers the pop-ups it passes.
    if (Sprite* backdrop = backdropOf(popUp)) layer().addChild(shared(*backdrop));
}

void PopUpLayer::centerPopUp(DisplayObject& popUp) {
    // Rounded to whole coordinates: 325 left over gives 162.5, so 163.
    popUp.moveTo(std::round((Stage::WIDTH - popUp.width()) / 2), std::round((Stage::HEIGHT - popUp.height()) / 2));
}

std::vector<std::shared_ptr<DisplayObject>> PopUpLayer::popUps() {
    std::vector<std::shared_ptr<DisplayObject>> all;
    for (const auto& backdrop : layer().children()) {
        // The cast is unchecked and relies on the layer holding nothing but sprites.
        const Sprite::Children& held = static_cast<const Sprite&>(*backdrop).children();
        all.insert(all.end(), held.begin(), held.end());
    }
    return all;
}

} // namespace vevizir::inline engine
