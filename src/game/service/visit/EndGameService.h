#pragma once

#include "engine/framework/Command.h"
#include "game/model/destination/DestinationModel.h"
#include "game/service/http/HTTPServiceAbstract.h"
#include "game/service/social/ISocialService.h"

namespace vevizir::inline service {

class IEndGameService {
public:
    // The name under which it is mapped.
    static constexpr auto NAME = "slot_end_game_service";

    virtual ~IEndGameService() = default;
    virtual void requestEndGame() = 0;
};

// Tells the game server that the visit to a slot has ended.
class EndGameService final : public HTTPServiceAbstract, public IEndGameService {
public:
    void requestEndGame() override { request(game->endGameUrl()); }

private:
    void handleLoadComplete(const std::string&) override {}
};

// Ends the visit when the slot closes, and forgets the destination unless the player is travelling on to another.
class EndGameCommand final : public Command {
    Inject<IEndGameService> service{*this, IEndGameService::NAME};
    Inject<DestinationModel> destinations{*this};
    Inject<ISocialService> social{*this};
    void execute(const Event& event) override;
};

// Opens the first destination.
class ShowSelectedDestinationCommand final : public Command {
    Inject<DestinationModel> destinations{*this};
    void execute(const Event&) override;
};

} // namespace vevizir::inline service
