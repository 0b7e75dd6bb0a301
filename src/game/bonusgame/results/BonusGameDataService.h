#pragma once

#include "engine/core/Timer.h"
#include "engine/framework/Command.h"
#include "game/model/badge/BadgeModel.h"
#include "game/model/bonusgame/BonusGameModel.h"
#include "game/model/game/Settings.h"
#include "game/model/user/UserModel.h"
#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::bonusgame {

class IBonusGameDataService {
public:
    virtual ~IBonusGameDataService() = default;
    virtual void postResults(const std::string& url, const std::string& accessCode, double points) = 0;
};

// Reports the points won and enters the balance that the server answers, also when the player has left the slot.
//
// The balance is stored at once, so that a bet or a prize of the next moments builds on it. Only its announcement is
// held back, until the player has read the results or the coins change again.
class BonusGameDataService final : public HTTPServiceAbstract, public IBonusGameDataService {
public:
    void postResults(const std::string& url, const std::string& accessCode, double points) override;

private:
    void onInjected() override;
    void onRequestEnded() override;
    void handleLoadComplete(const std::string& answer) override;

    void holdBalance(double serverCoins);
    void announceHeldBalance();

    Inject<UserModel> user{*this};
    Inject<BadgeModel> badgeCatalogue{*this};
    Inject<Settings> settings{*this};
    std::optional<double> _heldBalance;
    Timer _announcement{*this};
};

class PostResultsCommand final : public Command {
    Inject<IBonusGameDataService> service{*this};
    Inject<BonusGameModel> bonusGame{*this};
    Inject<GameModel> game{*this};

    void execute(const Event&) override {
        service->postResults(game->postBonusGameResultsUrl(), bonusGame->accessCode, bonusGame->coinsScore);
    }
};

} // namespace vevizir::bonusgame
