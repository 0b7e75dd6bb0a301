#pragma once

#include "engine/framework/Mediator.h"
#include "engine/ui/Group.h"
#include "game/model/slot/SlotModel.h"

namespace vevizir::slot {

// The layer in which a bonus game is played. A loading bar covers the wait for the first game of a visit.
class BonusGameHolder final : public Group {
public:
    void addBonusGameModule(std::shared_ptr<DisplayObject> game) { addChild(std::move(game)); }
    // Harmless once the loading bar has gone.
    void hideLoader();
    // Takes the loading bar with it, for good.
    void removeBonusGame();

private:
    void onCreationComplete() override;

    std::shared_ptr<DisplayObject> _loader;
};

// Puts each bonus game into the layer, and sees that one which the player walks out of is unloaded.
class BonusGameHolderMediator final : public Mediator<BonusGameHolder> {
    void onRegister() override;
    void onRemove() override;

    Inject<SlotModel> slot{*this};
    bool _gameLoaded = false;
};

} // namespace vevizir::slot
