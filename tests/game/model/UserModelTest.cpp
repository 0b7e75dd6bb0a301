/*
 * Checks the user model's badges, short names and gifts. The fixture listens on the module bus
 * before any test runs and notes badge events as words, so a test can compare what was announced
 * and in which order. Gifts are read from JSON against a single known item, number 7, whose
 * booster is "win_by_2".
 */
#include "game/model/user/UserModel.h"
#include "game/event/ClientEvent.h"
#include "game/model/ActorTest.h"
#include "game/model/badge/BadgeModel.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vevizir {
namespace {

using testing::ElementsAre;

class UserModelTest : public ActorTest<UserModel> {
protected:
    void SetUp() override {
        context->moduleBus.on(ClientEvent::BADGES_OWNED_UPDATED,
                              [this](const Event& e) { heard.push_back(e[key::firstLoad] ? "first" : "updated"); });
        context->moduleBus.on(ClientEvent::SHOW_NEW_BADGES, [this] { heard.push_back("show"); });
    }

    std::vector<std::string> merge(std::string_view badges) {
        model->mergeBadges(OwnedBadge::listFromJson(Json::parse(badges), catalogue));
        // Hands over the words and empties the list, so each merge reports only its own events.
        return std::exchange(heard, {});
    }

    void own(std::string_view gifts) {
        const auto item = std::make_shared<ItemVO>(ItemVO{.id = 7, .boosterType = "win_by_2"});
        model->addGifts(GiftItemVO::listFromJson(Json::parse(gifts), {item}));
    }

    std::vector<std::string> heard;
    // Three places that share one badge object, enough for the ids 1 to 3 used here.
    const BadgeModel catalogue{.badges = BadgeList(3, std::make_shared<BadgeVO>())};
};

TEST_F(UserModelTest, AnnouncesBadgesOnlyWhenTheListGrows) {
    EXPECT_THAT(merge(R"([{"badgeId": 1, "badgeViewed": "f"}, {"badgeId": 2, "badgeViewed": "t"}])"),
                ElementsAre("first", "first"));
    // The id comes as text but still matches badge 1. The list doesn't grow, so nothing is
    // announced.
    EXPECT_THAT(merge(R"([{"badgeId": "1", "badgeViewed": "t"}])"), ElementsAre());
    EXPECT_THAT(merge(R"([{"badgeId": 3, "badgeViewed": "f"}])"), ElementsAre("updated", "show", "updated", "show"));
    model->markBadgeAsViewed(1);
    // Badge 2 came as viewed and badge 1 has just been marked, which leaves badge 3.
    EXPECT_EQ(model->newBadges(), 1u);
}

TEST_F(UserModelTest, BadgesThatAListenerMarksAreNotAnnouncedAgain) {
    // An empty list uses up the first load, so that the next merge also sends the show event, on
    // which the listener marks the badges.
    EXPECT_THAT(merge("[]"), ElementsAre("first"));
    context->moduleBus.on(ClientEvent::SHOW_NEW_BADGES, [this] { model->markBadgesAsViewed(); });
    EXPECT_THAT(merge(R"([{"badgeId": 1, "badgeViewed": "f"}, {"badgeId": 2, "badgeViewed": "f"}])"),
                ElementsAre("updated", "show"));
}

TEST_F(UserModelTest, ShortensTheName) {
    model->name = "Anna Marie Östergen";
    // The limit counts characters, not bytes: the name has 19 characters but takes 20 bytes in
    // UTF-8.
    EXPECT_EQ(model->shortName(19), "Anna Marie Östergen");
    // Shorter limits drop the middle name, then cut the last name to its initial, then leave the
    // first name alone. At 9 the initial goes too, although "Anna Ö" has only six characters.
    EXPECT_EQ(model->shortName(13), "Anna Östergen");
    EXPECT_EQ(model->shortName(10), "Anna Ö");
    EXPECT_EQ(model->shortName(9), "Anna");
}

TEST_F(UserModelTest, OnlyAnAcceptedBoosterThatWasNeverUsedPaysForASpin) {
    // Each gift fails for another reason: the first names an unknown item, the second has a
    // usedOn, and the third is only viewed. The answer for "none" is NaN, which must be tested
    // with isnan because it equals nothing, itself included.
    own(R"([{"id": 1, "itemId": 8, "status": "accepted"}, {"id": 2, "itemId": 7, "status": "accepted", "usedOn": ""},
            {"id": 3, "itemId": 7, "status": "viewed"}])");
    EXPECT_TRUE(std::isnan(model->getUnusedGiftIdByBoosterType("win_by_2")));

    model->freeGifts =
        Json::parse(R"([{"id": 50, "giftId": 3, "status": "used"}, {"id": 51, "giftId": 3, "status": "NEW"}])")
            .map(FreeGiftItemVO::fromJson);
    // Free gift 50 is already used, so collecting it must not accept gift 3.
    model->collectFreeGift(50);
    EXPECT_TRUE(std::isnan(model->getUnusedGiftIdByBoosterType("win_by_2")));
    EXPECT_TRUE(model->hasNewGift());

    model->collectFreeGift(51);
    // The result is the id of the gift, 3, not that of the free gift, 51, which brought it.
    EXPECT_EQ(model->getUnusedGiftIdByBoosterType("win_by_2"), 3);
    EXPECT_TRUE(std::isnan(model->getUnusedGiftIdByBoosterType("win_by_3")));
    EXPECT_FALSE(model->hasNewGift());
}

TEST_F(UserModelTest, ASpinUsesUpTheVeryBoosterThatItNames) {
    own(R"([{"id": 1, "itemId": 7, "status": "accepted"}, {"id": 2, "itemId": 7, "status": "accepted"}])");
    model->updateGift({.id = 2, .usedOn = "today", .status = "used", .itemId = 7});
    EXPECT_EQ(model->gifts[0]->usedOn, std::nullopt);
    EXPECT_EQ(model->gifts[1]->usedOn, "today");

    // No gift has the id 99, so the update falls to the gift of the same item that is still
    // unused, the first one.
    model->updateGift({.id = 99, .usedOn = "today", .status = "used", .itemId = 7});
    EXPECT_EQ(model->gifts[0]->status, "used");
}

} // namespace
} // namespace vevizir
