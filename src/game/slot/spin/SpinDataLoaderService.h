#pragma once

#include "game/service/http/HTTPServiceAbstract.h"
#include "game/slot/spin/SpinLedger.h"

namespace vevizir::slot {

class ISpinDataLoaderService {
public:
    virtual ~ISpinDataLoaderService() = default;

    // Without a booster the ids are NaN; the currency is empty unless one is bought.
    virtual void requestData(unsigned lines, double betPerLine, double shoppingItemId, double giftItemId,
                             const std::string& currencyType) = 0;
    // The slot has closed. What the last spin brought and the player has not been shown is credited now, or when its
    // answer comes.
    virtual void endVisit() = 0;
};

// Asks the game server for a spin, stores its result in the SlotModel and sends SPIN_DATA_RECEIVED.
class SpinDataLoaderService final : public HTTPServiceAbstract, public ISpinDataLoaderService {
public:
    static constexpr std::string_view NAME = "spin_data_service";

    void requestData(unsigned lines, double betPerLine, double shoppingItemId, double giftItemId,
                     const std::string& currencyType) override;
    void endVisit() override;

private:
    void onInjected() override { _ledger = injector().make<SpinLedger>(); }
    void onRequestEnded() override;
    void handleLoadComplete(const std::string& answer) override;
    void settle();

    Inject<ISpinDataParser> parser{*this};
    Inject<SlotModel> slot{*this};
    Inject<BonusGameModel> bonusGame{*this};
    std::shared_ptr<SpinLedger> _ledger;

    std::shared_ptr<SpinResultVO> _result; // of the latest request; null until it has been answered
    bool _awaitingAnswer = false;
    bool _visitEnded = false;
};

} // namespace vevizir::slot
