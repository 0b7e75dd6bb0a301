#pragma once

#include "engine/display/ClassDomain.h"
#include "engine/framework/Mediator.h"
#include "engine/ui/Group.h"
#include "game/model/bonusgame/BonusGameModel.h"

namespace vevizir::bonusgame {

class GameOverScreenHolder;
class WelcomeScreenHolder;

// A bonus game as the slot sees it.
class IBonusGameModule : public Group {
public:
    // The bet per line: what one point is worth in coins.
    virtual void setBetAmount(double betAmount) = 0;
};

// The view of one bonus game: its levels, with the HUD, the welcome screen and the results in front of them.
class BonusGameModule : public IBonusGameModule {
public:
    void setBetAmount(double betAmount) override { _betAmount = betAmount; }

    // Adds the four holders. Their mediators must be mapped by now.
    void init();
    void setBackground(const ClassDomain& domain);
    void showWelcomeScreen(const ClassDomain& domain);
    void showGameOverScreen(double pointsWon, const ClassDomain& domain);

private:
    double _betAmount = 0;
    std::shared_ptr<WelcomeScreenHolder> _welcomeScreen;
    std::shared_ptr<GameOverScreenHolder> _gameOverScreen;
};

class BonusGame final : public BonusGameModule {
public:
    BonusGame() { setSize(960, 594); }
};

// Configures the game, starts it once its art is in, and shows the results at its end.
class BonusGameMediator final : public Mediator<BonusGame> {
    void onRegister() override;
    void start(const ClassDomain& domain);

    Inject<BonusGameModel> bonusGame{*this};
};

} // namespace vevizir::bonusgame
