#pragma once

#include "game/outcome/popup/SharingPopUp.h"

namespace vevizir::outcome {

// The destination's name is lettered on its picture, so the clip has no field for it.
class UnlockedDestination final : public SharingClip {
public:
    UnlockedDestination() : SharingClip("UnlockedDestination", "playNowBtn") {}

    void showDestinationArt(const std::string& location) { showPicture("destinationBkgPlaceholderMc", location); }
};

// Presents a destination that has just opened: the player stays in this one, or travels there at once.
class UnlockedDestinationPopUp final : public SharingPopUp {
public:
    UnlockedDestinationPopUp(model::UnlockedDestination unlocked, std::shared_ptr<DestinationVO> destination)
        : SharingPopUp(SlotEvent::HIDE_UNLOCKED_DESTINATION_POP_UP, "unlocked_destination"),
          _unlocked(std::move(unlocked)), _destination(std::move(destination)) {}

private:
    void onCreationComplete() override;
    void onMainButton() override;
    Event describe(const Event& share) const override;

    model::UnlockedDestination _unlocked;
    std::shared_ptr<DestinationVO> _destination;
};

class UnlockedDestinationPopUpMediator final : public SharingPopUpMediator<UnlockedDestinationPopUp> {
    void onShown() override;
};

} // namespace vevizir::outcome
