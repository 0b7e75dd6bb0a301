#pragma once

#include "game/model/Models.h"
#include "support/GameTest.h"

namespace vevizir::popup {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PopUpTest : public GameTest {
protected:
    // Logs in a returning player whom nothing greets. The start-up chain has not begun yet.
    void logInQuietly(Login login = Login::guest) {
        logIn(login);
        user().firstTimer = false;
        user().dailyBonus = 0;
        user().freeGifts.clear();
        user().promotion = nullptr;
        user().newDestinationViewed = true;
        user().frequentFlyerDaysRemaining = "5";
        setPlayer(2, 1200, 5);
    }

    // The lobby at rest, with nothing left in the journal.
    void enterQuietLobby(Login login = Login::guest) {
        logInQuietly(login);
        until(ClientEvent::ALL_STARTUP_POP_UPS_CHECKED);
        wait(1s);
        sent();
        called();
    }

    UserModel& user() { return model<UserModel>(); }

    void setPlayer(unsigned level, double coins, double tokens) {
        user().currentLevel->levelIndex = level;
        user().coins = coins;
        user().tokens = tokens;
    }

    // All that a pop-up knows of an open slot.
    void pretendOpenDestination(bool open) {
        DestinationModel& destinations = model<DestinationModel>();
        destinations.selectedDestination = open ? destinations.getDestinationByIndex(1) : nullptr;
    }

    // Each lets the pop-up complete its creation.
    void sendOnContext(const Event& event) {
        context().contextBus.send(event);
        wait(FRAME);
    }
    void sendOnModule(const Event& event) {
        context().moduleBus.send(event);
        wait(FRAME);
    }

    // The given events as they were sent since last asked, in order and with repeats.
    std::vector<std::string> sentAmong(std::initializer_list<EventType> types) {
        std::vector<std::string> values = sent();
        std::erase_if(values, [&](const std::string& value) {
            return std::ranges::find(types, value, &EventType::value) == types.end();
        });
        return values;
    }

    void expectSentInOrder(std::initializer_list<EventType> types) {
        std::vector<std::string> expected;
        for (const EventType& type : types) expected.emplace_back(type.value);
        EXPECT_EQ(sentAmong(types), expected);
    }
};

} // namespace vevizir::popup
