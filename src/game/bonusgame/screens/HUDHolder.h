#pragma once

#include "engine/display/Clip.h"
#include "engine/framework/Mediator.h"
#include "game/model/bonusgame/BonusGameModel.h"

namespace vevizir::bonusgame {

// The points won so far, and the level being played.
class HUDHolder final : public Sprite {
public:
    void initializeHUD(const ClassDomain& domain);
    // Counts up to the total, once the pick has been shown.
    void updateScore(double totalPointsWon);
    void updateRemainingLevels(unsigned levelIndex, std::size_t totalLevels);

    double winAmount = 0; // the points shown

private:
    TextField& field(std::string_view name) const { return require(_art, "the bonus game's HUD").field(name); }

    std::shared_ptr<Clip> _art;
};

class HUDMediator final : public Mediator<HUDHolder> {
    void onRegister() override;

    Inject<BonusGameModel> bonusGame{*this};
};

} // namespace vevizir::bonusgame
