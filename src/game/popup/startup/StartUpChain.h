#pragma once

#include "engine/framework/Command.h"
#include "game/event/PayloadTypes.h"

// The pop-ups that greet the player, in their order. Each check shows its pop-up or passes on to the next check, to
// which the pop-up's hide event is mapped too. The chain has no state: its position is the pop-up that is open.

namespace vevizir::inline model {
class DestinationModel;
class GameModel;
class UserModel;
} // namespace vevizir::inline model

namespace vevizir::inline service {
class IPostNewDestinationViewedService;
}

namespace vevizir::popup {

// A step of the chain that looks at the player.
class PlayerCheck : public Command {
protected:
    Inject<UserModel> user{*this};
};

class CheckFirstTimerCommand final : public PlayerCheck {
    void execute(const Event&) override;
};

class CheckDailyBonusCommand final : public PlayerCheck {
    void execute(const Event&) override;
};

// Always passes on: the like pop-up needs a web page around the game.
class CheckLikeCommand final : public Command {
    void execute(const Event&) override;
};

// Runs once a run, although the slot sends CHECK_LIKE again.
class CheckNewPromotionCommand final : public PlayerCheck {
    void execute(const Event&) override;
    void showMessage(const char* message) const;
};

class CheckNewGiftCommand final : public PlayerCheck {
    void execute(const Event&) override;
};

// Ends the chain when the player went on from the gifts to send some.
class CheckNewDestinationCommand final : public PlayerCheck {
    Inject<DestinationModel> destinations{*this};

    void execute(const Event& event) override;
    std::shared_ptr<DestinationVO> destinationToAnnounce() const;
};

class UpdateUserViewedNewDestinationCommand final : public Command {
    Inject<UserModel> user{*this};
    Inject<IPostNewDestinationViewedService> service{*this};

    void execute(const Event&) override;
};

// Warns on the last day of a period in which the player is short of the miles that keep the status.
class CheckFFPDowngradeStatusCommand final : public PlayerCheck {
    Inject<GameModel> game{*this};

    void execute(const Event&) override;
    bool isStatusAtRisk() const;
};

class CheckOutOfCoinsCommand final : public PlayerCheck {
    void execute(const Event&) override;
};

// The last step: out of tokens, or else the sale, or else the badges.
class CheckOutOfTokensCommand final : public PlayerCheck {
    Inject<DestinationModel> destinations{*this};

    void execute(const Event& event) override;
};

// Also runs after whatever may have earned a badge.
class CheckNewBadgesCommand final : public PlayerCheck {
    void execute(const Event&) override;
};

} // namespace vevizir::popup
