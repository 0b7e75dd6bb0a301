#pragma once

#include "engine/framework/Command.h"

namespace vevizir::inline model {
class GameModel;
class UserModel;
} // namespace vevizir::inline model

namespace vevizir::inline service {
class ISocialService;
}

namespace vevizir::social {

// Tells the social network, without asking the player, what they have just played or won.
class PostFbActionCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<ISocialService> social{*this};

    void execute(const Event& event) override;
};

// Words the wall post that the player has asked for.
class ShareAchievementCommand final : public Command {
    Inject<UserModel> user{*this};
    Inject<ISocialService> social{*this};

    void execute(const Event& event) override;
};

} // namespace vevizir::social
