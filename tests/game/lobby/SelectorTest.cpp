/*
 * Checks how the destination list is read, laid out as posters, turned page by page and kept up to
 * date. Most tests set the server's answer first and then enter the lobby, because the start-up
 * asks for the list; the parser is also tested alone. Paging is measured by the x of buttonHolder,
 * which rests at 60 on the first page and 960 further left on each later one: -900, then -1860.
 */
#include "game/lobby/LobbyTest.h"
#include "game/lobby/selector/DestinationData.h"
#include "game/lobby/selector/DestinationSelector.h"
#include "game/service/http/AnswerBounds.h"

namespace vevizir::lobby {
namespace {

constexpr auto LIST_PATH = "/slot/destinations";

// Its id is ten times its index, and its button is named after its index.
std::string destination(int index, std::string_view status, std::string_view picture = "http://127.0.0.1:1/none.png") {
    // Doubled braces come out as single ones in the formatted text. The zero after the first
    // placeholder makes the id, so index 3 has id 30.
    return fmt::format(R"({{"id": {0}0, "index": {0}, "name": "City {0}", "status": "{1}", "requiredLevel": 12,
                           "buttonClass": "city{0}", "buttonAssetLocation": "{2}", "slotStars": {{}}}})",
                       index, status, picture);
}

class SelectorTest : public LobbyTest {
protected:
    // Entries are joined in the order given, which lets a test send them unsorted; no entries make
    // an empty but valid list. The answer must be set before the lobby is entered.
    void enterLobbyWith(const std::vector<std::string>& destinations) {
        std::string list;
        for (const std::string& entry : destinations) list += (list.empty() ? "" : ",") + entry;
        answer(LIST_PATH, {R"({"DestinationData": [)" + list + "]}"});
        enterLobby();
    }

    // Nine posters fill three pages, enough to have a first, a middle and a last one.
    void enterLobbyWithThreePages() {
        std::vector<std::string> destinations;
        for (int index = 1; index <= 9; ++index) destinations.push_back(destination(index, "enable"));
        enterLobbyWith(destinations);
    }

    // Drags the pointer this far sideways from where it is pressed, and lets go.
    void swipe(double pixels) {
        drag({370, 300}, {370 + pixels, 300});
        // Gives the holder time to come to rest, since the tests compare its x exactly.
        wait(1s);
    }

    double holderX() const { return find("buttonHolder").x; }
    bool arrowEnabled(std::string_view name) const { return findAs<BackButton>(name).enable(); }

    int litStars(const std::string& button) const {
        int lit = 0;
        // Each comparison adds 0 or 1. The result tells how many stars are lit, not which ones.
        for (int star = 1; star <= 5; ++star) lit += labelOf(fmt::format("{}/star{}Mc", button, star)) == "enable";
        return lit;
    }
};

// The fraction of an index is dropped, so 2.7 becomes 2, and the art path is the lower-cased
// folder plus the name with underscores for spaces. A status has to match in case: "Locked" is
// read as UNKNOWN, but its record, which also lacks an index, stays in the list.
TEST(DestinationDataParserTest, ReadsARecordLoosely) {
    DestinationModel model;
    DestinationDataParser().parse(R"({"DestinationData": [
        {"id": 4, "index": 2.7, "name": "Rio de Janeiro", "status": "locked", "unlockPrice": "4.99", "newRelease": true,
         "collectionArtUrl": "Art/", "collectionBoosters": [7, 8], "slotStars": {"bigWinStar": true, "scatterStar": true}},
        {"id": 1, "name": "Paris", "status": "Locked", "unlockPrice": "4.99", "slotStars": {}}]})",
                                  model);

    ASSERT_EQ(model.destinations.size(), 2u);
    const DestinationVO& rio = *model.destinations[0];
    EXPECT_EQ(rio.index, 2u);
    EXPECT_EQ(rio.unlockPrice(), "4.99");
    EXPECT_EQ(rio.collectionArtLocation, "art/rio_de_janeiro.png");
    EXPECT_THAT(rio.collectionBoosterIds, ElementsAre(7, 8));
    EXPECT_TRUE(rio.newRelease && rio.bigWinStar && rio.scatterStar);
    EXPECT_EQ(rio.starsAwarded(), 2u);
    EXPECT_EQ(model.destinations[1]->status, DestinationStatus::UNKNOWN);
}

TEST_F(SelectorTest, AListThatCannotBeUsedIsReported) {
    std::string tooMany = R"({"DestinationData": [)" + destination(1, "enable");
    // One record is already in the text, so counting from 2 to the limit plus one gives exactly
    // one record too many.
    for (int index = 2; index <= static_cast<int>(most::DESTINATIONS) + 1; ++index) {
        tooMany += "," + destination(index, "locked");
    }
    tooMany += "]}";

    // In turn: no JSON at all, an error in place of the list, a record lacking most of its fields,
    // and a list over the limit.
    for (const std::string& body : {std::string("<html>"), std::string(R"({"error": {"message": "closed"}})"),
                                    std::string(R"({"DestinationData": [{"id": 1}]})"), tooMany}) {
        // Names the failing body in the output; it is cut short because the last one is very long.
        SCOPED_TRACE(body.substr(0, 40));
        answer(LIST_PATH, {body});
        launch();
        ASSERT_TRUE(waitFor([&] { return canTap("playAsGuestBtn"); }));
        tap("playAsGuestBtn");
        until(ClientEvent::HTTP_REQUEST_ERROR);
        // The checks below are about things that must not happen, so late events get time to
        // arrive first.
        wait(1s);
        EXPECT_THAT(sent(), Not(Contains("destination_data_received")));
        EXPECT_THAT(popUps(), Contains("ErrorPopUpView"));
        EXPECT_FALSE(sees("DestinationButton"));
        quit();
    }
}

TEST_F(SelectorTest, AnEmptyListStillEndsTheStartUpAlsoWhenItCameFirst) {
    enterLobbyWith({});
    EXPECT_FALSE(arrowEnabled("backButton") || arrowEnabled("forwardButton"));

    // Listening starts after the lobby is entered, so the ready event of the first start-up isn't
    // counted. The new selector joins when the list has already come, and then the list is
    // announced once more; together these may give only one ready event.
    overhear({ClientEvent::DESTINATION_SELECTOR_READY});
    find("DestinationSelector").parent()->add<DestinationSelector>();
    wait(FRAME);
    context().contextBus.send(DestinationSelectorEvent::DESTINATION_DATA_RECEIVED, {key::destinations = {}});
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SelectorTest, PostersStandInIndexOrderAndOnlyPlayableOnesTakeTaps) {
    // The records are sent out of order on purpose. Sorted by index they stand 215 apart, starting
    // at 60, and city3 leaves no gap between city2 and city5.
    enterLobbyWith({destination(9, "coming_soon"), destination(5, "locked"), destination(3, "enable", ""),
                    destination(2, "enable"), destination(7, "coming_soon")});

    EXPECT_FALSE(sees("city3")) << "without a picture's address it takes no place";
    // Both city7 and city9 have the status "coming_soon", but the first of them in index order
    // gets a label of its own, "coming_sooner".
    const std::tuple<const char*, double, const char*> posters[] = {{"city2", 60, "enable"},
                                                                    {"city5", 275, "locked_over"},
                                                                    {"city7", 490, "coming_sooner"},
                                                                    {"city9", 705, "coming_soon"}};
    for (const auto& [name, x, label] : posters) {
        EXPECT_NEAR(find(name).stageBounds().x, x, 0.01) << name;
        EXPECT_EQ(labelOf(name), label);
    }
    EXPECT_EQ(text("city5/labelTxt"), "NEED LEVEL 12");

    overhear({DestinationSelectorEvent::DESTINATION_SELECTED, SoundEvent::BUTTON_CLICKED});
    for (const char* name : {"city5", "city7", "city9"}) tap(name);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SelectorTest, ArrowsTurnThePagesUpToBothEnds) {
    enterLobbyWithThreePages();
    // The first and fourth taps hit an arrow that is disabled at its end of the list. They move
    // nothing and make no sound, which leaves three clicks for five taps.
    const std::pair<const char*, double> steps[] = {{"backButton", 60},
                                                    {"forwardButton", -900},
                                                    {"forwardButton", -1860},
                                                    {"forwardButton", -1860},
                                                    {"backButton", -900}};
    overhear({SoundEvent::BUTTON_CLICKED});
    for (const auto& [arrow, x] : steps) {
        tap(arrow);
        wait(1.6s);
        EXPECT_EQ(holderX(), x);
        EXPECT_EQ(arrowEnabled("backButton"), x != 60);
        EXPECT_EQ(arrowEnabled("forwardButton"), x != -1860);
    }
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SelectorTest, TheHolderFollowsThePointerFromItsPress) {
    enterLobbyWithThreePages();
    Input& input = game().stage.input;
    input.press({370, 300});
    // Twelve moves of 5 pixels, with a frame after each, take the pointer from 370 to 310.
    for (double x = 365; x >= 310; x -= 5) {
        input.move({x, 300});
        wait(FRAME);
    }
    EXPECT_EQ(holderX(), 60 - 80) << "4/3 of the 60 pixels";
    input.release({310, 300});
    wait(1s);
    // The pull of 80 is too short to turn the page, so the holder goes back to where it was.
    EXPECT_EQ(holderX(), 60);
}

TEST_F(SelectorTest, ALongSwipeTurnsThePageAndNoSwipeOpensADestination) {
    enterLobbyWithThreePages();
    overhear({DestinationSelectorEvent::DESTINATION_SELECTED, SoundEvent::BUTTON_CLICKED});

    // 75 pixels of the pointer pull the pages exactly 100.
    const std::pair<double, double> swipes[] = {{150, 60},    {-75, 60},     {-76, -900}, {75, -900},
                                                {-90, -1860}, {-200, -1860}, {90, -900}};
    for (const auto& [pixels, x] : swipes) {
        swipe(pixels);
        EXPECT_EQ(holderX(), x) << pixels;
    }
    // The swipes begin and end over the pages, yet none may count as a tap on a poster, nor click
    // as an arrow does.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(labelOf("city6"), "enable");
    EXPECT_FALSE(sees("Slot"));
}

TEST_F(SelectorTest, FollowsUnlocksAndStars) {
    enterLobby();
    const auto paris = model<DestinationModel>().getDestinationByIndex(2);
    const std::string button = paris->className;
    // The star is awarded while this destination is the selected one, and the selection is then
    // cleared. The stars are set in the model but stay hidden until the unlock.
    model<DestinationModel>().selectedDestination = paris;
    paris->megaWinStar = paris->bonusGameStar = true;
    announce(SlotEvent::AWARD_BONUS_GAME_STAR);
    model<DestinationModel>().selectedDestination = nullptr;
    EXPECT_FALSE(sees(button + "/starsDisplay"));

    // A repeated unlock and one for an id that isn't in the list must both be harmless.
    for (const int id : {paris->id, paris->id, 999}) {
        announce(ClientEvent::DESTINATION_UNLOCKED, {key::unlockedDestinationId = id});
    }
    EXPECT_EQ(paris->status, DestinationStatus::ENABLE);
    EXPECT_EQ(findAs<DestinationButton>(button).label(), "");
    // Two stars were set above, megaWinStar and bonusGameStar.
    EXPECT_EQ(litStars(button), 2);

    overhear({DestinationSelectorEvent::DESTINATION_SELECTED});
    tap(button);
    ASSERT_EQ(heard.size(), 1u);
    // Compares pointers: the event must carry the model's own object, not a copy with equal
    // fields.
    EXPECT_EQ(heard[0][key::selectedDestination], paris);
}

TEST_F(SelectorTest, APosterIsDownloadedOnceADevice) {
    logIn();
    EXPECT_EQ(requestsTo("poster_paris").size(), 1u);
    // The picture has to outlive the run. After the restart no request is made for it, yet the
    // poster shows its bitmap.
    quit();
    enterLobby();
    EXPECT_THAT(requestsTo("poster_paris"), IsEmpty());
    EXPECT_TRUE(sees("DestinationButton[1]/destinationBkgPlaceholderMc/Bitmap"));
}

} // namespace
} // namespace vevizir::lobby
