#pragma once

#include "engine/display/ClassDomain.h"
#include "engine/ui/Group.h"

namespace vevizir::slot {

class BonusGameHolder;

// One destination's slot machine, made anew for every visit: a stack of layers, which the load chain fills from the
// destination's package.
class SlotModule : public Group {
public:
    // Puts it beneath all other layers.
    void setBackground(const ClassDomain& domain);

    void showPayTable();
    void hidePayTable();
    void showBonusGame();
    // When the layer has faded it is emptied, and UNLOAD_BONUS_GAME is raised.
    void hideBonusGame();
    void removeWelcomeScreen();

private:
    void onCreationComplete() override;

    void fadeIn(DisplayObject& layer);
    void fadeOut(DisplayObject& layer, Callback then);

    std::shared_ptr<BonusGameHolder> _bonusGame;
    std::shared_ptr<Sprite> _payTable;
    std::shared_ptr<Sprite> _welcomeScreen;
};

using ISlotModule = SlotModule;

// The slot at its size: the stage less the profile bar.
class Slot final : public SlotModule {
public:
    Slot() { setSize(960, 594); }
};

} // namespace vevizir::slot
