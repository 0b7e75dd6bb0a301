#pragma once

#include "game/model/Models.h"
#include "support/GameTest.h"

namespace vevizir::outcome {

// An open slot whose chain can be run on a made-up result, without turning the reels.
class OutcomeTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    void enterSlot(Login login = Login::guest) {
        game().device.localSocial->script.feedDialog = device::Outcome::accepted;
        enterLobby(login);
        openDestination();
        user().firstTimer = false;
        sent();
    }

    SlotModel& slot() { return model<SlotModel>(); }
    UserModel& user() { return model<UserModel>(); }

    SpinResultVO loss() {
        return {
            .coinsWon = 0, .userCoinsAfterSpin = user().coins, .userTokensAfterSpin = user().tokens, .xp = user().xp};
    }

    SpinResultVO win(double coins, unsigned symbols = 3) {
        SpinResultVO result = loss();
        result.linesWon = {{slot().betLines.at(0).betLine, 1, symbols}};
        result.coinsWon = coins;
        result.userCoinsAfterSpin += coins;
        return result;
    }

    SpinResultVO levelUp(unsigned levelIndex, double bonus = 2500) {
        SpinResultVO result = loss();
        result.userCoinsAfterSpin += bonus;
        result.newLevelData = std::make_shared<LevelVo>(*user().currentLevel);
        result.newLevelData->levelIndex = levelIndex;
        result.newLevelData->levelUpBonus = bonus;
        result.newLevelData->userCoinsAfterLevelUp = result.userCoinsAfterSpin;
        return result;
    }

    static std::shared_ptr<ItemVO> booster(std::string type) {
        return std::make_shared<ItemVO>(ItemVO{.boosterType = std::move(type)});
    }

    // As the answer to a spin that has cost nothing.
    void receive(const SpinResultVO& result) {
        model<BalanceBook>().openSpin(0, 0);
        slot().setSpinResult(std::make_shared<SpinResultVO>(result));
    }

    // As when the fifth reel has stopped.
    void finishSpin(const SpinResultVO& result) {
        receive(result);
        slot().fiveInARowPopUpDisplayed = false;
        slot().gameStatusChecked = false;
        context().contextBus.send(SlotEvent::SPIN_COMPLETED);
        wait(FRAME);
    }

    // Collects the events of these types on the module bus in `heard`.
    void overhear(std::initializer_list<EventType> types) {
        for (const EventType& type : types) {
            _listener.listen(context().moduleBus.dispatcher(), type, [this](const Event& e) { heard.push_back(e); });
        }
    }

    // How often since the events were last asked for.
    long timesSent(const EventType& type) { return std::ranges::count(sent(), type.value); }

    std::vector<Event> heard;

private:
    Owner _listener;
};

} // namespace vevizir::outcome
