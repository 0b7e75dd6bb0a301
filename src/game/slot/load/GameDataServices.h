#pragma once

#include "game/model/user/UserModel.h"
#include "game/service/http/HTTPServiceAbstract.h"
#include "game/slot/load/SlotDataParsers.h"

namespace vevizir::slot {

// Asks the game server for one part of a destination's set-up. The two services are told apart by their names.
class IGameDataLoaderService {
public:
    virtual ~IGameDataLoaderService() = default;
    virtual void requestData(int destinationId, std::shared_ptr<ClassDomain> domain = nullptr) = 0;
};

// A step of the visit's set-up that asks the game server. One that fails ends the visit, which owns whatever was to
// follow it: the error pop-up is the last of it.
class LoadStepService : public HTTPServiceAbstract, public IGameDataLoaderService {
protected:
    void reportFailure(const std::string& message) override;

    Inject<SlotModel> slot{*this};
};

// Loads the lines, bets and pay values into the SlotModel, then sends SLOT_DATA_RECEIVED.
class SlotDataLoaderService final : public LoadStepService {
public:
    static constexpr std::string_view NAME = "slot_data_service";

    void requestData(int destinationId, std::shared_ptr<ClassDomain> domain) override;

private:
    void handleLoadComplete(const std::string& answer) override;
    void creditArrivalTokens(double userTokens);
    void creditArrivalCoins();

    Inject<ISlotDataParser> parser{*this};
    Inject<UserModel> user{*this};
};

// Loads the strips into the ReelModel, then sends REEL_DATA_RECEIVED with the domain that it was handed.
class ReelDataLoaderService final : public LoadStepService {
public:
    static constexpr std::string_view NAME = "reel_data_service";

    void requestData(int destinationId, std::shared_ptr<ClassDomain> domain) override;

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<IReelDataParser> parser{*this};
    Inject<ReelModel> strips{*this};
    std::shared_ptr<ClassDomain> _domain;
};

} // namespace vevizir::slot
