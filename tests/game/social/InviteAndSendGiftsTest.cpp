/*
 * Plays the two pop-ups in which a player picks friends, one for invitations and one for free
 * gifts, from the event that opens them to the form that reaches the server. The usual path is to
 * announce the event, choose a gift if there is one, pick a friend and send; the form is posted
 * after the social network's dialog has been accepted. A friend who plays gets a gift form, one
 * who does not gets an invitation that names the gift. Further tests change the order in which the
 * gift and the friends arrive, or start with a friend already chosen.
 */
#include "FriendsTest.h"
#include "engine/ui/PopUpLayer.h"
#include "game/social/command/GiftCommands.h"
#include "game/social/invite/InviteFriendsChallengePopUp.h"

namespace vevizir::social {
namespace {

constexpr auto AMELIA = "100001"; // plays
constexpr auto DIEGO = "100004";  // does not

class FriendPickerTest : public FriendsTest {
protected:
    FriendPickerTest() { enterAsPlayer(); }

    // Taps the first tile that the typed name leaves, so the name has to put the wanted friend
    // first. Typing adds to a name already in the field.
    void pick(std::string_view name) {
        tap("searchTxt");
        type(name);
        tap("FriendItem");
    }

    void send() {
        tap("sendButton");
        wait(500ms);
    }

    static std::vector<std::string> namesOnShow() {
        std::vector<std::string> names;
        for (const auto& part : drive::findParts("FriendItem/playerNameTxt"))
            names.push_back(*drive::textOf(*part.object));
        return names;
    }

    // Asks the model, not the screen. The friends must have arrived, since the list is
    // dereferenced without a check.
    bool onOffer(std::string_view id) { return std::ranges::count(*friends().friends(), id, &FriendVO::fbId) > 0; }
};

TEST_F(FriendPickerTest, AnInvitationSurvivesACancelIsRecordedAndIsNotOfferedAgain) {
    announce(ClientEvent::SHOW_INVITE_FRIENDS_POPUP);
    EXPECT_FALSE(sees("InviteFriendsPopUp/SpinLoader"));
    // Drops the calls made while the friends were loading, so that the check below concerns the
    // tap on send alone.
    socialCalls();
    send();
    EXPECT_THAT(socialCalls(), IsEmpty()) << "nobody is selected";

    pick("ÁLVAREZ");
    // A cancelled dialog posts nothing and keeps both the pop-up and the selection, so the second
    // send needs no new pick.
    network().requestDialog = device::Outcome::cancelled;
    send();
    EXPECT_FALSE(sees("ProcessNotifier"));
    EXPECT_THAT(postedTo(config().invitationsUrl), IsEmpty());

    network().requestDialog = device::Outcome::accepted;
    send();
    // A plain invitation still carries the gift field, with an empty value.
    EXPECT_THAT(postedTo(config().invitationsUrl), ElementsAre(Fields{{"fb_user_ids", DIEGO}, {"free_gift_type", ""}}));
    EXPECT_THAT(popUps(), Not(Contains("InviteFriendsPopUp")));
    EXPECT_FALSE(onOffer(DIEGO));
    EXPECT_FALSE(friends().allFriendsInvited);

    // A new session leaves him out as well, so the invitation is remembered beyond the model of
    // the first session.
    quit();
    enterAsPlayer();
    announce(ClientEvent::SHOW_INVITE_FRIENDS_POPUP);
    EXPECT_FALSE(onOffer(DIEGO));
}

TEST_F(FriendPickerTest, SaysWhenNobodyIsLeft) {
    // The sole friend already plays, so nobody is left to invite. Once she is marked as gifted,
    // nobody is left for a gift either.
    friends().setFriends({std::make_shared<FriendVO>(FriendVO{.name = "Amelia", .fbId = AMELIA, .playingGame = true})});
    announce(ClientEvent::SHOW_INVITE_FRIENDS_POPUP);
    EXPECT_TRUE(sees("friendsAlreadyInvitedTxt"));
    EXPECT_TRUE(friends().allFriendsInvited);
    tap("closeButton");

    friends().addGiftedFbUserIds({AMELIA});
    announce(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);
    tap("freeSpinsButton");
    EXPECT_TRUE(sees("friendsAlreadyGiftedTxt"));
    EXPECT_TRUE(friends().allFriendsGifted);
}

TEST_F(FriendPickerTest, AGiftToAPlayerClosesThePopUpWithoutTheSale) {
    // Asks for the sale after closing, which a gift sent must suppress.
    announce({ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP, {key::showCurrencySaleAfterClosing = true}});
    tap("freeSpinsButton");
    pick("amelia");
    send();

    EXPECT_THAT(socialCalls(), Contains(R"(requestDialog 100001 "Free Gift from Alex M" )"
                                        R"("Alex sent you a FREE GIFT, click to collect now!")"));
    EXPECT_THAT(postedTo(config().userCreateFreeGift),
                ElementsAre(Fields{{"recipient_fb_ids", AMELIA}, {"gift_type", "booster"}}));
    EXPECT_THAT(popUps(), Not(Contains("SendFreeGiftsPopUp")));
    EXPECT_THAT(sent(), Not(Contains(ClientEvent::SHOW_CURRENCY_SALE_POPUP.value)));
}

TEST_F(FriendPickerTest, AGiftToOthersIsAnInvitationAndTheirTabStays) {
    announce(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);
    tap("freeSpinsButton");
    // Picks a player on the first tab. Changing tabs drops that choice, or the form below would
    // not hold Diego alone.
    tap("FriendItem");
    tap("allFriendsButton");
    pick("d"); // Diego Álvarez, the first of them whose name holds a d
    send();

    EXPECT_THAT(postedTo(config().invitationsUrl),
                ElementsAre(Fields{{"fb_user_ids", DIEGO}, {"free_gift_type", "booster"}}));
    EXPECT_THAT(texts(),
                AllOf(IsSupersetOf({"Free gifts sent successfully!", "Farid Haddad"}), Not(Contains("Diego Álvarez"))));
}

TEST_F(FriendPickerTest, AGiftChosenBeforeTheFriendsArriveWaitsForThem) {
    // Without this command the pop-up does not load the friends itself, so the test decides when
    // they arrive.
    context().contextBus.unmap(row<LoadFriendsCommand>(SocialEvent::LOAD_FRIENDS));
    announce(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);
    tap("freeCoinsButton");
    tap("friendsPlayingButton");
    EXPECT_TRUE(sees("SendFreeGiftsPopUp/SpinLoader"));
    // An empty list that is still loading must not pass for one in which everybody has had a gift.
    EXPECT_FALSE(sees("friendsAlreadyGiftedTxt"));

    model<ISocialService>().getFriends();
    wait(100ms);
    EXPECT_FALSE(sees("SendFreeGiftsPopUp/SpinLoader"));
    EXPECT_EQ(text("FriendItem"), "Amelia Hart");
    EXPECT_FALSE(friends().allFriendsGifted);
}

TEST_F(FriendPickerTest, TheLoaderLiesBeneathTheGiftsFromTheOpeningUntilTheFriendsAreListed) {
    // The loader shows in the first opening alone, so this test needs a session in which no
    // friends have been loaded.
    ASSERT_FALSE(friends().friends());
    announce(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);
    ASSERT_TRUE(sees("SendFreeGiftsPopUp/SpinLoader")) << "seen: nothing that holds it is hidden";
    std::vector<std::string> layers; // of the view, from the back
    // Children are drawn in order, so the loader lies above the backdrop and below the gifts.
    for (const auto& layer : find("SendFreeGiftsPopUp/SpinLoader").parent()->children()) {
        layers.push_back(layer->className());
    }
    EXPECT_THAT(layers, ElementsAre("SendFreeGiftsBackdrop", "SpinLoader", "SendFreeGiftsDisplay",
                                    "FreeGiftSelectorWidget", "FriendsDisplay", "SmallCloseButton", "ProcessNotifier"));
    EXPECT_TRUE(friends().friends()) << "the friends have arrived, and wait for a gift";

    // Empties the log, so that the ready event must come from choosing the gift: the friends were
    // there before, but not yet listed.
    sent();
    tap("freeSpinsButton");
    EXPECT_THAT(sent(), Contains(ClientEvent::FRIENDS_LIST_READY.value));
    EXPECT_FALSE(sees("SendFreeGiftsPopUp/SpinLoader"));
    tap("closeButton");

    announce(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);
    EXPECT_FALSE(sees("SendFreeGiftsPopUp/SpinLoader")) << "the friends were there already";
}

TEST_F(FriendPickerTest, ATypedNameOutlastsTheTabsAndTheRefresh) {
    announce(ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP);
    tap("freeCoinsButton");
    tap("searchTxt");
    type("ar");
    // The filter matches anywhere in a name: Álvarez and Farid both hold "ar".
    EXPECT_THAT(namesOnShow(), ElementsAre("Diego Álvarez", "Farid Haddad"));

    tap("friendsPlayingButton");
    EXPECT_EQ(text("searchTxt"), "ar");
    EXPECT_THAT(namesOnShow(), ElementsAre("Amelia Hart", "Hugo Martins", "Maria Helena Santos"));
    tap("allFriendsButton");
    EXPECT_THAT(namesOnShow(), ElementsAre("Diego Álvarez", "Farid Haddad"));

    tap("FriendItem");
    send();
    ASSERT_THAT(postedTo(config().invitationsUrl), SizeIs(1));
    EXPECT_EQ(text("searchTxt"), "ar");
    // Diego has been invited and is gone from the refreshed list, which is still filtered by "ar".
    EXPECT_THAT(namesOnShow(), ElementsAre("Farid Haddad"));

    wait(2s); // the success text takes the taps over the list while it shows
    tap("searchTxt");
    type("id");
    EXPECT_EQ(text("searchTxt"), "arid") << "only the hint gives way to the focus";
}

TEST_F(FriendPickerTest, AFriendChosenBeforehandGetsTheGiftAtOnce) {
    announce({ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP, {key::selectedUserFbId = AMELIA}});
    // Set before the gift is chosen, because with a friend given the tap on the gift opens the
    // dialog straight away.
    network().requestDialog = device::Outcome::cancelled;
    tap("freeSpinsButton");
    // Friends who arrive now must not bring up the list, as the receiver is already settled.
    announce({SocialEvent::FRIENDS_LOADED, {key::friends = friends().friends()}});
    EXPECT_FALSE(sees("FriendItem"));

    network().requestDialog = device::Outcome::accepted;
    // After the cancel another gift can be chosen, and it is the one form posted: coins, not the
    // booster tried first.
    tap("freeCoinsButton");
    wait(500ms);
    EXPECT_THAT(postedTo(config().userCreateFreeGift),
                ElementsAre(Fields{{"recipient_fb_ids", AMELIA}, {"gift_type", "coins"}}));
    EXPECT_THAT(popUps(), Not(Contains("SendFreeGiftsPopUp")));
}

TEST_F(FriendPickerTest, ASlowServerDoesNotLockThePlayerIn) {
    announce({ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP, {key::selectedUserFbId = AMELIA}});
    // The answer is still under way when the test looks one second later. The gift buttons are
    // locked by then, but closing has to work.
    HttpClient::current().latency = 1min;
    tap("freeCoinsButton");
    wait(1s);
    EXPECT_FALSE(canTap("freeCoinsButton"));

    tap("closeButton");
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(FriendPickerTest, TheChallengeLeadsOnToTheInvitationsOnlyWhenAccepted) {
    const auto answerChallenge = [&](std::string_view button) {
        const auto challenge = std::make_shared<InviteFriendsChallengePopUpView>();
        PopUpLayer::addPopUp(challenge);
        // The view is put up directly, without the event that would open it, so the mediator that
        // connects its buttons to the game is created by hand.
        context().mediatorMap.createMediator(*challenge);
        wait(2s);
        tap(button);
        return popUps();
    };
    // Closing comes first and leaves no pop-up behind, so the second round starts from an empty
    // layer.
    EXPECT_THAT(answerChallenge("closeButton"), IsEmpty());
    EXPECT_THAT(answerChallenge("inviteFriendsButton"), ElementsAre("InviteFriendsPopUp"));
}

} // namespace
} // namespace vevizir::social
