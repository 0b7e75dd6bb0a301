#pragma once

#include "game/outcome/popup/CoinsCount.h"
#include "game/outcome/popup/SharingPopUp.h"

namespace vevizir::outcome {

class FiveInARow final : public SharingClip {
public:
    FiveInARow() : SharingClip("FiveInARow") {}

    void showFiveInARowArt(const std::string& location) { showPicture("artPlaceholderMc", location); }

    CoinsCount coinsWon{field("coinsWonTxt")};
};

// Shows the destination's five-in-a-row picture and counts up the win; then its buttons bounce in.
class FiveInARowPopUp : public SharingPopUp {
public:
    explicit FiveInARowPopUp(std::string artLocation, const EventType& hideType = SlotEvent::HIDE_FIVE_IN_A_ROW_POP_UP)
        : SharingPopUp(hideType, "five_in_a_row"), _artLocation(std::move(artLocation)) {}

    void showCoinsAnimation(double coinsWon);

private:
    void onCreationComplete() override;
    void growControls();

    std::string _artLocation;
    FiveInARow* _clip = nullptr;
};

class FiveInARowPopUpMediator : public SharingPopUpMediator<FiveInARowPopUp> {
protected:
    Event complete(const Event& share) const override;

private:
    void onShown() override;
};

// The same celebration with a hide event of its own. No spin result is marked as a jackpot, so nothing opens it.
class JackpotPopUp final : public FiveInARowPopUp {
public:
    explicit JackpotPopUp(std::string artLocation)
        : FiveInARowPopUp(std::move(artLocation), SlotEvent::HIDE_JACKPOT_POP_UP) {}
};

class JackpotPopUpMediator final : public FiveInARowPopUpMediator {
    Event complete(const Event& share) const override;
};

} // namespace vevizir::outcome
