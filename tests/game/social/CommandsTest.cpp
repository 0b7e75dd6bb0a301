/*
 * Checks what the social commands post, offer or hold back. Events with made-up figures go out on
 * the buses, and the resulting social calls or pop-ups are compared with what the type of event
 * calls for. Stories travel on the context bus and are checked at once, while wall posts and
 * pop-up requests go through announce, which also waits for what follows. Reading the social calls
 * empties their log, so a loop pass sees just its own. The fixture is an alias, which gives these
 * tests a suite name without adding anything to FriendsTest.
 */
#include "FriendsTest.h"
#include "game/model/game/Settings.h"
#include "game/social/command/StatusCommands.h"

namespace vevizir::social {
namespace {

using SocialCommandsTest = FriendsTest;

// Carries all the figures whatever the type, so a test can tell which of them a command picks.
Event story(const char* type) {
    return {SocialEvent::POST_FB_ACTION,
            {key::fbObjectType = type, key::destinationId = 3, key::coins = 1500, key::freeSpins = 10, key::ffpId = 2}};
}

// The four picture names differ, so the one found in a post shows which payload entry was chosen.
Event share(const char* type) {
    return {SocialEvent::SHARE_ACHIEVEMENT,
            {key::shareType = type, key::destinationName = "Paris", key::coinsWonText = "1,500", key::spinsWon = 10,
             key::milesTraveled = "900", key::newLevel = "4", key::ffpStatus = "Gold", key::promoUrl = "http://promo",
             key::facebookShareAssetLocation = "plain.png", key::fiveInARowFacebookShareAssetLocation = "five.png",
             key::megaWinFacebookShareAssetLocation = "mega.png",
             key::freeSpinResultsFacebookShareAssetLocation = "spins.png"}};
}

TEST_F(SocialCommandsTest, EachStoryNamesItsActionAndItsFigures) {
    enterAsPlayer();
    // The queries are percent-encoded, %3D for = and %26 for &: the five_in_a_row one reads
    // dest_id=3&coins=1500. The addresses are held by reference and belong to the game model.
    const std::tuple<const char*, const Address&, const char*> stories[] = {
        {"destination", config().playingDestination, "dest_id%3D3"},
        {"bonus_game", config().playingBonusGame, "dest_id%3D3"},
        {"five_in_a_row", config().hitFiveInARow, "dest_id%3D3%26coins%3D1500"},
        {"mega_win", config().winMegaWin, "dest_id%3D3%26coins%3D1500"},
        {"big_win", config().winBigWin, "dest_id%3D3%26coins%3D1500"},
        {"free_spin", config().winFreeSpin, "dest_id%3D3%26freeSpins%3D10"},
        {"frequent_flyer", config().isFrequentFlyer, "ffp_id%3D2"},
    };
    for (const auto& [type, action, query] : stories) {
        context().contextBus.send(story(type));
        // EndsWith also rules out further figures: a destination story stops after dest_id,
        // although the event carries coins and free spins too.
        EXPECT_THAT(socialCalls(),
                    ElementsAre(AllOf(StartsWith("graph POST me/" + action()), testing::EndsWith(query))));
    }

    // Unknown types post nothing, and letter case counts: Mega_Win is not mega_win.
    for (const char* type : {"jackpot", "level", "Mega_Win"}) context().contextBus.send(story(type));
    EXPECT_THAT(socialCalls(), IsEmpty());
}

TEST_F(SocialCommandsTest, EachWallPostHasItsWordsAndItsPicture) {
    enterAsPlayer();
    openDestination();
    // Drops whatever entering the destination has posted, or the first pass below would find more
    // than one call.
    socialCalls();
    // In order: the type, the start of the title, a part of the message and the picture. For
    // level_up the last text also takes in the promo link, which stands right before the picture
    // in the recorded call.
    const std::array<const char*, 4> posts[] = {
        {"unlocked_destination", "Enjoy Paris", "Alex is winning big and made it to Paris!", "plain.png"},
        {"unlocked_destination_my_trips", "Visit Paris", "Alex enjoyed winning big in Paris!", "plain.png"},
        {"level_up", "First 5 clickers", "Alex traveled 900 miles and reached Level 4!", "http://promo plain.png"},
        {"five_in_a_row", "Five In a Row Golden Win", "Alex won an amazing 'Five in a Row' in Paris!", "five.png"},
        {"mega_win", "Mega Win", "Alex won 1,500 coins in Paris!", "mega.png"},
        {"free_spin_results", "Free Spins", "Alex won 1,500 coins in 10 FREE SPINS!", "spins.png"},
        {"ffp_status_upgrade", "VIP Traveler", "Alex is now a Gold Member", "plain.png"},
        {"ffp_status_upgrade_my_trips", "VIP Traveler", "Alex is now a Gold Member", "plain.png"},
    };
    for (const auto& [type, title, message, picture] : posts) {
        announce(share(type));
        EXPECT_THAT(socialCalls(), ElementsAre(AllOf(StartsWith(std::string("feedDialog \"") + title),
                                                     HasSubstr(message), HasSubstr(picture))));
        // The comparison gives 1 for level_up and 0 otherwise, so the promo event must go out
        // exactly once there and not at all elsewhere. Wrapping the literal in std::string
        // compares the text, not the pointers.
        EXPECT_EQ(std::ranges::count(sent(), ClientEvent::SEND_USE_AUTO_PROMO.value), type == std::string("level_up"));
    }

    announce(share("jackpot"));
    EXPECT_THAT(socialCalls(), IsEmpty());
}

TEST_F(SocialCommandsTest, WithThePermissionAWallPostNeedsNoDialog) {
    network().publishGranted = true;
    enterAsPlayer();
    announce(share("mega_win"));
    EXPECT_THAT(socialCalls(), ElementsAre(StartsWith("graph POST me/feed")));
}

TEST_F(SocialCommandsTest, OnlyATestAccountPostsSampleStories) {
    enterAsPlayer();
    const auto finishLoading = [&] {
        // Borrows an event as the trigger, so that the command runs through the bus as it does in
        // the game. The mapping serves one run, so it is made again for the second call.
        context().contextBus.map(once<SetDoneLoadingCommand>(ClientEvent::HIDE_HELP_POP_UP));
        context().contextBus.send(ClientEvent::HIDE_HELP_POP_UP);
        return socialCalls();
    };
    EXPECT_THAT(finishLoading(), IsEmpty());

    // Listing the player's own id is what turns this account into a test account.
    model<Settings>().testAccountIds = {model<UserModel>().fbId};
    const auto stories = finishLoading();
    // An ASSERT, because front() and back() below are undefined on an empty list.
    ASSERT_THAT(stories, SizeIs(45));
    EXPECT_EQ(stories.front(), "graph POST me/" + config().getPlayingBonusGame(1));
    EXPECT_EQ(stories.back(), "graph POST me/" + config().getWinBigWin(9, 1350));
}

TEST_F(SocialCommandsTest, LeavingASlotSuggestsGiftsThenInvitationsThenNothing) {
    enterAsPlayer();
    const auto leaveSlot = [&](std::initializer_list<PayloadEntry> payload = {}) {
        // Clears what the previous round left open, so the result lists just what leaving this
        // slot brought up.
        closePopUps();
        openDestination();
        announce({SlotEvent::CLOSE_SLOT, payload});
        return popUps();
    };
    // With a destination already selected, leaving the slot brings no offer.
    EXPECT_THAT(leaveSlot({key::selectedDestination = std::make_shared<DestinationVO>()}), IsEmpty());
    EXPECT_THAT(leaveSlot(), ElementsAre("SendFreeGiftsPopUp"));

    // Empties the log, so that the sale event found below must come from closing the gift pop-up.
    sent();
    tap("SendFreeGiftsPopUp/closeButton");
    EXPECT_THAT(sent(), Contains(ClientEvent::SHOW_CURRENCY_SALE_POPUP.value));

    // The two flags steer the choice: gifts while someone can still get one, then invitations, and
    // nothing once both are set.
    friends().allFriendsGifted = true;
    EXPECT_THAT(leaveSlot(), ElementsAre("InviteFriendsPopUp"));
    friends().allFriendsInvited = true;
    EXPECT_THAT(leaveSlot(), IsEmpty());
}

TEST_F(SocialCommandsTest, AGuestIsOfferedNothingAndPostsNothing) {
    // Entering without a login makes the player a guest.
    enterLobby();
    openDestination();
    announce(share("mega_win"));
    announce(SlotEvent::CLOSE_SLOT);
    announce(ClientEvent::SHOW_INVITE_FRIENDS_POPUP);
    announce(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);

    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_THAT(socialCalls(), IsEmpty());
}

} // namespace
} // namespace vevizir::social
