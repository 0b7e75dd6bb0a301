/*
 * Plays bonus games from the winning spin to the closed results, by tapping symbols and letting
 * the game's clock run, and compares the screen, the events sent and the server's account with the
 * points that were picked. A test first opens a destination, then starts the game, plays its
 * levels, waits for the results and closes them; the helpers rely on that order. Further tests
 * leave the slot halfway, watch which packages stay in memory, and put a wrong package name in the
 * server's answers.
 */
#include "BonusGameTest.h"
#include "engine/core/Text.h"
#include "engine/display/ClipDefinition.h"
#include "game/slot/reels/ReelsHolder.h"

namespace vevizir::bonusgame {
namespace {

using testing::HasSubstr;

// The parameter is the destination's place in the lobby: 0 shows one level's view at a time, 1 has
// all levels on a single screen.
class GameTypeTest : public BonusGameTest, public testing::WithParamInterface<int> {};

TEST_P(GameTypeTest, TwoGamesInARowPayWhatWasPicked) {
    openDestination(GetParam());
    const double betPerLine = model<SlotModel>().betPerLine();
    std::size_t registrations = 0;

    for (const Luck luck : {Luck::best, Luck::worst}) {
        startBonusGame();
        EXPECT_EQ(sees("BackgroundView"), GetParam() == SINGLE_SCREEN);
        EXPECT_EQ(sees("Level3View"), GetParam() == SINGLE_SCREEN);
        EXPECT_EQ(text("scoreTxt"), "Good luck!");
        EXPECT_EQ(text("currentLevelTxt"), "Level 1 of 3");
        // Read after the spin that won the game, so what is added later is the bonus win alone.
        const double coinsBefore = server().player().coins;

        const double points = playToResults(luck);
        wait(1500ms);
        EXPECT_EQ(text("scoreTxt"), fmt::format("You won: {} Points!", points));
        EXPECT_EQ(text("currentLevelTxt"), "Level 3 of 3");
        // Points pay the bet per line: 300 points at a bet of 0.50 make 150 coins.
        const std::string coins = formatNumber(points * betPerLine);
        EXPECT_THAT(text("resultsTxt"), HasSubstr("You won $" + coins));
        EXPECT_EQ(text("resultsExplanationTxt"), fmt::format("{} x ${:.2f} = ${}", points, betPerLine, coins));
        EXPECT_EQ(server().player().coins, coinsBefore + points * betPerLine);

        closeResults();
        wait(20s);
        EXPECT_FALSE(sees("BonusGame"));
        expectTheServersBalance();
        // The first round merely sets the count. The second, played with the worst luck, must end
        // with the same number; a closed game that left a registration behind would raise it.
        if (luck == Luck::worst) {
            EXPECT_EQ(context().registrationCount(), registrations);
        }
        registrations = context().registrationCount();
    }
    EXPECT_EQ(requestsTo("bonusgame_android.pkg").size(), 1U) << "the second game's art comes from the cache";
}

TEST_P(GameTypeTest, TheArtShowsTheLevelsThatTheServerIssues) {
    openDestination(GetParam());
    startBonusGame();
    // The loop walks a copy of the list, so it does not depend on what the model does with its own
    // while the levels are played.
    for (const auto& level : BonusGameLevelList(bonusGame().levels())) {
        const std::string view = fmt::format("Level{}View", level->index);
        EXPECT_THAT(text(view + "/signTxt"), HasSubstr(fmt::format("PICK {} ", level->chances)));
        for (const auto& symbol : level->symbols) EXPECT_TRUE(canTap(pathOf(*symbol))) << pathOf(*symbol);
        // One place past the level's last symbol: with 10 symbols, symbol11 must not be on show.
        EXPECT_FALSE(sees(fmt::format("{}/symbol{}", view, level->totalSymbols + 1)));
        playLevel(Luck::best);
        // Long enough for the next level to open, as its symbols must be tappable when the loop
        // comes round.
        wait(7s);
    }
}

INSTANTIATE_TEST_SUITE_P(BothTypes, GameTypeTest, testing::Values(0, 1));

TEST_F(BonusGameTest, OnlyAnUnopenedSymbolOfTheLevelInPlayTakesAPick) {
    openDestination(SINGLE_SCREEN);
    startBonusGame();
    // On the single screen level 2 is in view already, but level 1 is in play, so this tap takes
    // no pick. The second tap on symbol1 takes none either: four taps, two picks.
    tap("Level2View/symbol1");
    for (const char* symbol : {"symbol1", "symbol1", "symbol2"}) tap(fmt::format("Level1View/{}", symbol));
    EXPECT_EQ(timesSent(BonusGameEvent::SYMBOL_CLICKED), 2);

    // The third pick is the level's last. The tap on symbol4, and the one on level 2 after 3.3 s,
    // leave the count at 3; 200 ms later the same tap on level 2 makes it 4.
    tap("Level1View/symbol3");
    tap("Level1View/symbol4");
    wait(3300ms);
    tap("Level2View/symbol1");
    EXPECT_EQ(timesSent(BonusGameEvent::SYMBOL_CLICKED), 3);

    wait(200ms);
    tap("Level2View/symbol1");
    EXPECT_EQ(timesSent(BonusGameEvent::SYMBOL_CLICKED), 4);
}

TEST_F(BonusGameTest, ALevelsEndRevealsWhatWasNotPicked) {
    openDestination(MULTIPLE_SCREENS);
    startBonusGame();
    // Sorted from the least to the most valuable and read before playing, so the first three
    // places are the picks and the last one is a symbol left unopened.
    const auto symbols = symbolsFor(Luck::worst);
    playLevel(Luck::worst);
    wait(1400ms);
    EXPECT_FALSE(sees(pathOf(symbols.back()) + "/labeltxt"));

    wait(200ms);
    // By 1.6 s every symbol is labelled. The three picked ones stay opaque, the others are dimmed
    // to 0.7.
    for (std::size_t place = 0; place < symbols.size(); ++place) {
        const std::string path = pathOf(symbols[place]);
        const double points = symbols[place].coinsValue;
        EXPECT_EQ(text(path), points > 0 ? fmt::format("{}\n Bonus Points", points) : "No Prize");
        EXPECT_EQ(find(path).alpha, place < 3 ? 1 : 0.7);
    }
}

TEST_F(BonusGameTest, AGameWithoutPointsEndsLikeAnyOther) {
    openDestination(MULTIPLE_SCREENS);
    startBonusGame();
    // The limits go to 0 before the same levels are set again. After that even the best picks add
    // up to 0, which is also what gets posted.
    bonusGame().minWinAmount = bonusGame().maxWinAmount = 0;
    bonusGame().setLevels(bonusGame().levels());

    playLevels();
    wait(1s);
    EXPECT_EQ(text("Level3View/labeltxt"), "Game Over");
    until(BonusGameEvent::SHOW_RESULTS);
    wait(1500ms);
    EXPECT_EQ(text("scoreTxt"), "Good luck!");
    EXPECT_EQ(text("pointsTxt"), "0");
    EXPECT_THAT(texts(), testing::Not(testing::Contains(HasSubstr("You won"))));
    EXPECT_EQ(requestsTo("bonus_result").at(0).parameters.at("cw"), "0");

    // The centre is worked out once, for example x 130 for a button 60 wide at 100. The second
    // press thus needs no button to be found, and must not close the game twice.
    const Rect button = find("backToGameBtn").stageBounds();
    for (int press = 0; press < 2; ++press) tap(Point{button.x + button.width / 2, button.y + button.height / 2});
    EXPECT_EQ(timesSent(BonusGameEvent::CLOSE_BONUS_GAME), 1);
}

TEST_F(BonusGameTest, LeavingTheSlotEndsTheGameAndItsTimers) {
    openDestination(MULTIPLE_SCREENS);
    startBonusGame();
    playLevel(Luck::best);
    // Left after the last pick of level 1, while the change to level 2 is still due. The waits up
    // to the next game's start add up to at least 3.6 s, enough for a surviving timer to show
    // itself in the journal.
    leaveSlot();
    wait(500ms);
    closePopUps();

    openDestination(SINGLE_SCREEN);
    startBonusGame();
    EXPECT_EQ(timesSent(BonusGameEvent::SHOW_NEXT_LEVEL), 0);
    playToResults();
    wait(8s);
    // The abandoned game posts no result; the one request is the second game's.
    EXPECT_EQ(requestsTo("bonus_result").size(), 1U);
    expectTheServersBalance();
}

// A player's game keeps, of the packages that no domain holds, only the one used last. The bonus game's package is read
// while the destination's is held, and is let go of first.
class PlayersBonusGameTest : public BonusGameTest {
protected:
    // With the packages that all tests share, the count in memory would depend on which tests ran
    // before.
    PlayersBonusGameTest() : BonusGameTest(std::make_shared<app::Shared>()) {}

    // Comparing this pointer between visits tells whether the package was read again, as a new
    // reading would make a new definition. It takes the same symbol to lie at {0, 0} both times.
    std::shared_ptr<const ClipDefinition> aSymbolsArt() {
        return dynamic_cast<slot::ReelsHolder&>(find("ReelsHolder")).symbolAt({0, 0})->clipClass().definition;
    }
};

TEST_F(PlayersBonusGameTest, TheDestinationLeftAfterABonusGameIsNotReadAgain) {
    openDestination(MULTIPLE_SCREENS);
    // A weak pointer, so that the test itself does not keep the art alive.
    const std::weak_ptr<const ClipDefinition> art = aSymbolsArt();
    startBonusGame();
    playToResults();
    closeResults();
    wait(20s);
    leaveDestination();
    EXPECT_FALSE(art.expired());
    EXPECT_EQ(sharing().packages.inMemory(), 2u) << "the built-in package and the destination's";

    openDestination(MULTIPLE_SCREENS);
    EXPECT_EQ(aSymbolsArt(), art.lock());
}

// The parameter stands in for the package's name.
class FaultyPackageTest : public BonusGameTest, public testing::WithParamInterface<const char*> {};

TEST_P(FaultyPackageTest, IsReportedAndStartsNoGame) {
    openDestination(MULTIPLE_SCREENS);
    // Set once the destination is open, and limited to bodies that begin like a JSON object, so
    // the bytes of packages pass unchanged.
    game().http.tamper = [](const HttpRequest&, HttpAnswer& answer) {
        if (answer.body.starts_with('{')) answer.body = replaceFirst(answer.body, "bonusgame.pkg", GetParam());
    };
    winBonusGame();
    until(ClientEvent::HTTP_REQUEST_ERROR);
    wait(2s);
    EXPECT_EQ(timesSent(BonusGameEvent::BONUS_GAME_READY), 0);
    EXPECT_EQ(find("BonusGameLoaderWidget").stageBounds().x, 0);
}

INSTANTIATE_TEST_SUITE_P(MissingOrWithoutTheClasses, FaultyPackageTest,
                         testing::Values("missing.pkg", "paris_assets_mobile.pkg"));

} // namespace
} // namespace vevizir::bonusgame
