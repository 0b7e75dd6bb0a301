/*
 * Separates the request for the next level-up from the reading of its answer, which goes straight
 * into GameModel, and puts both behind interfaces.
 */
#pragma once

#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::inline service {

class ILevelUpDataParser {
public:
    virtual ~ILevelUpDataParser() = default;
    virtual void parse(std::string_view answer, GameModel& game) const = 0;
};

// Stores the player's next level-up.
class LevelUpDataParser final : public ILevelUpDataParser {
public:
    void parse(std::string_view answer, GameModel& game) const override;
};

class ILevelUpDataLoaderService {
public:
    virtual ~ILevelUpDataLoaderService() = default;
    virtual void requestData() = 0;
};

// Fetches the player's next level-up and sends LEVEL_UP_DATA_RECEIVED.
class LevelUpDataLoaderService final : public HTTPServiceAbstract, public ILevelUpDataLoaderService {
public:
    // The address is read from the game member inherited from HTTPServiceAbstract, which
    // handleLoadComplete also hands to the parser, so only the parser is injected below.
    void requestData() override { request(game->levelUpDataUrl()); }

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<ILevelUpDataParser> parser{*this};
};

} // namespace vevizir::inline service
