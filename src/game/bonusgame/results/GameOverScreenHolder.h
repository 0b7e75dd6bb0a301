#pragma once

#include "engine/display/TextField.h"
#include "engine/framework/Mediator.h"
#include "game/bonusgame/screens/ScreenHolder.h"
#include "game/kit/FilterApplicator.h"

namespace vevizir::bonusgame {

// The package's results screen.
class IBonusGameGameOverScreen final : public Clip {
public:
    using Clip::Clip;

    // The art's own display: the points, and a celebration or a word of comfort.
    void setResults(double points);

    IGameButton& backToGameButton = bind<HoverButton>("backToGameBtn");
    FilteredText resultsTxt{field("resultsTxt")};
    FilteredText resultsExplanationTxt{field("resultsExplanationTxt")};
};

// Shows the points won and the coins that they make. Its button raises CLOSE_BONUS_GAME, once.
class GameOverScreenHolder final : public ScreenHolder {
public:
    void instantiateGameOverScreen(double pointsWon, double betPerLine, const ClassDomain& domain);

    double winAmount = 0; // the coins shown; the balance is the server's to reckon

private:
    void updateWinAmountBox(double pointsWon, double betPerLine);

    std::shared_ptr<IBonusGameGameOverScreen> _art;
};

class GameOverScreenMediator final : public Mediator<GameOverScreenHolder> {
    void onRegister() override;
};

} // namespace vevizir::bonusgame
