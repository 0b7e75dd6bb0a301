#pragma once

#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::inline service {

class IGameConfigDataParser {
public:
    virtual ~IGameConfigDataParser() = default;
    virtual void parse(std::string_view answer, GameModel& game) const = 0;
};

// Stores the start-up configuration: the hosts, the path of every endpoint and the social network's stories.
class GameConfigDataParser final : public IGameConfigDataParser {
public:
    void parse(std::string_view answer, GameModel& game) const override;
};

class IGameConfigDataLoaderService {
public:
    virtual ~IGameConfigDataLoaderService() = default;
    virtual void requestData(const std::string& configUrl) = 0;
};

// Fetches the start-up configuration and sends GAME_CONFIG_DATA_RECEIVED.
class GameConfigDataLoaderService final : public HTTPServiceAbstract, public IGameConfigDataLoaderService {
public:
    void requestData(const std::string& configUrl) override;

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<IGameConfigDataParser> parser{*this};
};

} // namespace vevizir::inline service
