#pragma once

#include "engine/framework/Command.h"
#include "game/model/destination/DestinationModel.h"
#include "game/service/http/HTTPServiceAbstract.h"

// The list of destinations, fetched once a run.
namespace vevizir::lobby {

class DestinationDataParser {
public:
    // Appends to the model in the server's order. Throws, with nothing appended, for a refusal or an unreadable list.
    void parse(std::string_view answer, DestinationModel& model) const;
};

using IDestinationDataParser = DestinationDataParser;

// Fills DestinationModel and sends DESTINATION_DATA_RECEIVED.
class DestinationDataLoaderService final : public HTTPServiceAbstract {
public:
    void requestData(const std::string& url);

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<DestinationModel> destinationModel{*this};
    Inject<IDestinationDataParser> parser{*this};
};

using IDestinationDataLoaderService = DestinationDataLoaderService;

// Maps what fetches the list, and asks for it.
class ConfigureDestinationSelectorModuleCommand final : public Command {
    void execute(const Event&) override;
};

class RequestDestinationDataCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<IDestinationDataLoaderService> service{*this};

    void execute(const Event&) override { service->requestData(game->destinationDataUrl()); }
};

} // namespace vevizir::lobby
