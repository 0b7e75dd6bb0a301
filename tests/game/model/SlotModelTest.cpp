/*
 * Checks the slot model's rules for bets, lines, jackpot and free spins. Every test starts from
 * the same five bet amounts, a maximum of 10 and all 20 lines, and the model sends its events
 * through the context of its own that ActorTest provides.
 */
#include "game/model/slot/SlotModel.h"
#include "game/event/SlotEvent.h"
#include "game/model/ActorTest.h"

#include <gmock/gmock.h>

namespace vevizir {
namespace {

using testing::ElementsAre;

class SlotModelTest : public ActorTest<SlotModel> {
protected:
    void SetUp() override {
        model->betAmounts = {0.7, 2, 5, 10, 20};
        model->maxBet = 10;
        model->maxLines = model->linesBet = 20;
    }

    // The steps act on the shared model, so a second call goes on from the bet where the first one
    // ended.
    std::vector<double> betsAfter(void (SlotModel::*rule)(), int times) {
        std::vector<double> bets;
        while (times-- > 0) {
            (*model.*rule)();
            bets.push_back(model->betPerLine());
        }
        return bets;
    }
};

TEST_F(SlotModelTest, TheBetWrapsRoundAtTheLevelsMaximum) {
    // The amount 20 is over the maximum, so the step after 10 returns to 0.7, and a step down from
    // 0.7 lands on 10.
    EXPECT_THAT(betsAfter(&SlotModel::increaseBetAmount, 4), ElementsAre(2, 5, 10, 0.7));
    EXPECT_THAT(betsAfter(&SlotModel::decreaseBetAmount, 2), ElementsAre(10, 5));

    // 50 is not among the amounts; every step up then gives the first one.
    model->maxBet = 50;
    EXPECT_THAT(betsAfter(&SlotModel::increaseBetAmount, 2), ElementsAre(0.7, 0.7));
}

TEST_F(SlotModelTest, TheTotalFollowsBetAndLines) {
    // 3 is not an offered amount, so the bet is 0.7 on 20 lines, 14 in all.
    model->selectBetAmount(3);
    EXPECT_EQ(model->totalBet(), 14);
    // Lines wrap as well: one more than 20 is 1, and one fewer than 1 is 20.
    model->addBetLine();
    EXPECT_EQ(model->totalBet(), 0.7);
    model->removeBetLine();
    EXPECT_EQ(model->linesBet, 20u);
    model->linesBet = 3;
    // Compared exactly, although 3 times 0.7 in binary falls just short of 2.1, so the total has
    // to be rounded.
    EXPECT_EQ(model->totalBet(), 2.1);
    model->setMaxBet();
    EXPECT_EQ(model->totalBet(), 200);
}

TEST_F(SlotModelTest, TheJackpotLeavesBonusSymbolsOut) {
    // The bonus symbol has the highest value and a capital letter in its type, so it would show in
    // the result if it weren't left out.
    for (const ReelSymbolVO& symbol :
         {ReelSymbolVO{.symbolType = "wild", .value5Max = 750.9}, ReelSymbolVO{},
          ReelSymbolVO{.symbolType = "Bonus", .value5Max = 2000}, ReelSymbolVO{.value5Max = 500}}) {
        model->symbolValues.push_back(std::make_shared<ReelSymbolVO>(symbol));
    }
    double announced = 0;
    context->contextBus.on(SlotEvent::JACKPOT_VALUE_UPDATED, [&](const Event& e) { announced = e[key::jackpot]; });
    model->setJackpotValue();
    EXPECT_EQ(announced, 22500);
}

TEST_F(SlotModelTest, FreeSpinModeLastsUntilTheNextResult) {
    model->setSpinResult(std::make_shared<SpinResultVO>(SpinResultVO{.freeSpins = 1}));
    // Using up the last free spin must not end the mode; only the next result does.
    --model->spinResult()->freeSpins;
    EXPECT_TRUE(model->freeSpin);
    model->setSpinResult(std::make_shared<SpinResultVO>());
    EXPECT_FALSE(model->freeSpin);
}

} // namespace
} // namespace vevizir
