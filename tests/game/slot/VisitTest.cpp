/*
 * Follows whole visits to a destination, from the tap on its button through loading, welcome and
 * play to leaving, and checks what remains afterwards in memory, in the package cache and in the
 * player's balances. Many tests make two visits, because the first fills the cache and gives the
 * count of registrations that the second is measured against. Server answers are changed or
 * delayed through the HTTP hooks, while the package helpers rewrite the cached file itself and so
 * need a visit that has stored it. Counts of sent events run from the launch, so tests either
 * expect a total or subtract an earlier count.
 */
#include "SlotTest.h"
#include "game/model/destination/DestinationModel.h"
#include "game/service/persistence/MobilePersistenceService.h"
#include "game/service/social/ISocialService.h"
#include "game/service/sound/SoundModel.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sndfile.hh>
#include <zip.h>

namespace vevizir::slot {
namespace {

using namespace testing;
using VisitTest = SlotTest;

TEST_F(VisitTest, SecondVisitDownloadsNothingAndLeavesNothingBehind) {
    openDestination();
    // A changed line count on the first visit makes the 9 seen on the second a sign of a fresh
    // start.
    tap("removeLineBtn");
    startSpin(Outcome::NoWin);
    leave();
    closePopUps();
    // Taken after a complete visit, so that whatever the first visit registers for good is not
    // mistaken for a leak.
    const std::size_t registrations = context().registrationCount();

    openDestination();
    EXPECT_EQ(box("linesBetTxt"), "9");
    EXPECT_EQ(slot().cumulativeSpins, 0u);
    // Weak pointers watch the view and the model without keeping them alive. If either has not
    // expired after the visit, something still owns it.
    const std::weak_ptr<DisplayObject> view = shared(find("Slot"));
    const std::weak_ptr<SlotModel> visit = shared(slot());
    leave();
    closePopUps();

    // One request for two visits: the second opened the package from the cache.
    EXPECT_THAT(requestsTo("las_vegas_assets"), SizeIs(1));
    EXPECT_EQ(context().registrationCount(), registrations);
    EXPECT_TRUE(view.expired());
    EXPECT_TRUE(visit.expired());
    EXPECT_EQ(model<SoundModel>().slotSpin, nullptr);
    EXPECT_EQ(model<SoundModel>().slotBackgroundLoopSoundChannel, nullptr);
}

// A player's game shares nothing, and of the packages that no domain holds it keeps only the destination left last.
class PlayersVisitTest : public GameTest {
protected:
    // Starts with sharing of its own, so the packages counted are those of this game. The player
    // is changed between a login and a relaunch, so the new level and the finished tutorials are
    // there when the lobby is entered.
    PlayersVisitTest() : GameTest(std::make_shared<app::Shared>()) {
        logIn();
        server().changePlayer({.level = 30, .firstTimer = false});
        quit();
        enterLobby();
    }
};

TEST_F(PlayersVisitTest, KeepsNoDestinationButTheOneLeftLastInMemory) {
    const PackageCache& packages = sharing().packages;
    EXPECT_EQ(packages.inMemory(), 1u) << "the built-in package";
    openDestination(0);
    EXPECT_EQ(packages.inMemory(), 2u);
    leaveDestination();
    EXPECT_EQ(packages.inMemory(), 2u) << "the destination left";
    openDestination(1);
    // The built-in package and the one now open make two. Had the first destination been kept as
    // well, there would be three.
    EXPECT_EQ(packages.inMemory(), 2u) << "the one left before has gone";
    leaveDestination();
    EXPECT_EQ(packages.inMemory(), 2u);
}

TEST_F(VisitTest, LeavingDuringABonusGameUnloadsIt) {
    openDestination();
    leave();
    closePopUps();
    // The baseline is a visit without a bonus game, so anything the bonus game registers and fails
    // to remove shows up as a difference.
    const std::size_t registrations = context().registrationCount();

    openDestination();
    startSpin(Outcome::Bonus);
    until(BonusGameEvent::BONUS_GAME_READY);
    wait(1s);
    EXPECT_TRUE(sees("BonusGameHolder/BonusGame"));
    EXPECT_FALSE(sees("BonusGameLoaderWidget"));
    leave();
    closePopUps();
    // Leaves time for anything the bonus game had still scheduled to run, and perhaps to unload it
    // a second time.
    wait(10s);

    EXPECT_EQ(timesSent(ClientEvent::UNLOAD_BONUS_GAME), 1);
    EXPECT_EQ(context().registrationCount(), registrations);
}

TEST_F(VisitTest, WelcomeScreenCountsTheBonusAndStartsPlayByItself) {
    tap("DestinationButton");
    until(SlotEvent::SLOT_READY);
    // The coins are counted first and the tokens after them: three seconds in, the coins have
    // reached 500 and the tokens still stand at 0.
    wait(3s);
    EXPECT_EQ(text("bonusCoinsTxt"), "500");
    EXPECT_EQ(text("bonusTokensTxt"), "0");
    wait(2.1s);
    EXPECT_EQ(text("bonusTokensTxt"), "15");
    wait(3s);

    // The waits come to 8.1 seconds, so play has begun by itself by then. The journal's times show
    // that it did so at 7 seconds, to within a millisecond.
    EXPECT_NEAR(timeOf(SlotEvent::START_PLAYING) - timeOf(SlotEvent::ASSETS_LOADED), 7000, 1);
    EXPECT_FALSE(sees("WelcomeScreen"));
    // Equal balances show that the bonus was added once and not again by the counting on the
    // screen.
    EXPECT_EQ(user().coins, server().player().coins);
    EXPECT_EQ(user().tokens, server().player().tokens);
}

TEST_F(VisitTest, EarlyTapOnTheWelcomeKeepsTheTokensAndTheFanfare) {
    // Without the member for the coins, the welcome has to show 0 and still go on to the tokens.
    changeAnswers(&GameModel::slotDataUrl, "DestinationData/BonusCoins", {});
    // Tokens may have been announced before this visit, so the check below is for one more than
    // this.
    const long announced = timesSent(ClientEvent::USER_TOKENS_AMOUNT_INCREASED);
    tap("DestinationButton");
    until(SlotEvent::SLOT_READY);
    wait(1.3s);
    EXPECT_EQ(text("bonusCoinsTxt"), "0");
    // The welcome does not take taps from its first moment, so the tap waits until it can land.
    ASSERT_TRUE(waitFor([&] { return canTap("WelcomeScreen"); }, 2s));
    tap(find("bonusCoinsTxt").stageBounds().centre());
    wait(8s);

    EXPECT_EQ(timesSent(SlotEvent::START_PLAYING), 1);
    // Left alone, the welcome lasts 7 seconds. A start within 3.5 shows that the tap cut it short.
    EXPECT_LT(timeOf(SlotEvent::START_PLAYING) - timeOf(SlotEvent::ASSETS_LOADED), 3500);
    EXPECT_EQ(timesSent(ClientEvent::USER_TOKENS_AMOUNT_INCREASED), announced + 1);
    EXPECT_EQ(timesSent(SoundEvent::SLOT_PLAY_WELCOME), 1);
}

TEST_F(VisitTest, LeavingUnderTheWelcomeKeepsTheTokensOnTheProfileBar) {
    tap("DestinationButton");
    until(SlotEvent::SLOT_READY);
    // Leaves as soon as the slot is ready, before the welcome has counted the tokens. The profile
    // bar must show them all the same.
    leave();
    wait(5s);
    EXPECT_THAT(texts(), Contains(formatNumber(server().player().tokens, 2)));
}

TEST_F(VisitTest, LateAnswerOfTheLastVisitDoesNotUndoASpinOfThisOne) {
    openDestination();
    // The first spin's answer is held back for 30 seconds. The delay is lifted once that request
    // has gone, so the second visit and its spin are answered at once.
    game().http.latency = 30s;
    startSpin(Outcome::SmallWin);
    game().http.latency = 0ms;
    leave();
    closePopUps();
    openDestination();
    startSpin(Outcome::NoWin);
    // Lets the old answer arrive after the new spin, when its outdated balance could overwrite the
    // newer one.
    wait(30s);
    EXPECT_EQ(user().coins, server().player().coins);
}

TEST_F(VisitTest, PurchaseWhileTheSlotLoadsDoesNotDoubleTheArrivalCoins) {
    game().device.localStore->script.purchase = device::Outcome::accepted;
    // With answers two seconds away, the purchase one second after the tap falls into the loading,
    // and its balance can already include the arrival coins.
    game().http.latency = 2s;
    tap("DestinationButton");
    wait(1s);
    model<ISocialService>().buyCurrencyPackage(1, "", 0);
    until(SlotEvent::SLOT_READY);
    EXPECT_EQ(user().coins, server().player().coins);
}

TEST_F(VisitTest, ReturnVisitOffersTheSaleOnlyWhenThereIsOneAndThePlayerStays) {
    openDestination();
    // Leaves, comes back, stays that long and tells how many sales were offered. It subtracts the
    // earlier count, so one call does not see the offers of another.
    const auto salesOnReturn = [&](Millis stay) {
        leave();
        closePopUps();
        const long before = timesSent(ClientEvent::SHOW_CURRENCY_SALE_POPUP);
        tap("DestinationButton");
        until(SlotEvent::SLOT_READY);
        EXPECT_FALSE(sees("WelcomeScreen"));
        wait(stay);
        // With a pop-up open the player has stayed long enough to get the offer; otherwise the
        // visit ends here, and the next wait shows whether an offer still comes after it.
        if (popUps().empty()) leave();
        wait(3s);
        closePopUps();
        return timesSent(ClientEvent::SHOW_CURRENCY_SALE_POPUP) - before;
    };
    EXPECT_EQ(salesOnReturn(2s), 1);
    // One second is too short a stay: the player has left before the offer is due, and it must not
    // follow into the lobby.
    EXPECT_EQ(salesOnReturn(1s), 0);
    // The sale is taken from the player and from the next answer too, so that loading the slot
    // cannot bring it back.
    user().currencySale = nullptr;
    changeAnswers(&GameModel::slotDataUrl, "currencySale", {});
    EXPECT_EQ(salesOnReturn(2s), 0);
}

TEST_F(VisitTest, PayTableShowsThePaysAndAllLinesAndCoversTheControls) {
    openDestination();
    // Plays fewer lines than the slot has, and yet the ninth pattern must be shown below: the pay
    // table lists the lines of the slot, not those of the bet.
    tap("removeLineBtn");
    tap("payTableBtn");
    wait(0.6s);
    EXPECT_EQ(text("symbol10Mc/value5Txt"), "450");
    EXPECT_FALSE(sees("symbol1Mc/row2Mc"));
    EXPECT_FALSE(canTap("spinBtn"));

    tap("linesBtn");
    EXPECT_TRUE(sees("pattern9Mc"));
    EXPECT_FALSE(sees("pattern10Mc"));
    tap("PayTableHolder/closeBtn");
    // Gives the closing table time to go, after which the controls can be tapped again.
    wait(0.6s);
    EXPECT_TRUE(canTap("spinBtn"));
}

// One way to spoil a load: the endpoint whose answer is changed, the path of the member as
// changeAnswers takes it, and the new value as JSON text.
struct BrokenAnswer {
    const char* name;
    Address GameModel::*endpoint;
    const char* member;
    std::string value;
};

// A JSON list of that many copies of the entry.
std::string copies(const std::string& entry, int count) {
    // The first entry stands before the loop, so commas fall between entries. A count below 1
    // still gives a list of one.
    std::string list = "[" + entry;
    for (int more = 1; more < count; ++more) list += "," + entry;
    return list + "]";
}

// Pays of the symbols with the ids 1 to `last`, each shown by the art of its id.
std::string symbolsUpTo(int last) {
    std::string list = "[";
    for (int id = 1; id <= last; ++id) {
        // The doubled braces are literal ones for fmt. The comma goes before each entry but the
        // first, so a `last` of 2 gives two objects with a single comma between them.
        list += fmt::format(R"({}{{"id":{},"index":{},"symbolType":"regular","valueType":"coins"}})", id > 1 ? "," : "",
                            id, id);
    }
    return list + "]";
}

class BrokenLoadTest : public SlotTest, public WithParamInterface<BrokenAnswer> {};

TEST_P(BrokenLoadTest, IsReported) {
    changeAnswers(GetParam().endpoint, GetParam().member, Json::parse(GetParam().value));
    tap("DestinationButton");
    wait(1s);
    // Exactly one report, and no slot that becomes ready in spite of it.
    EXPECT_EQ(timesSent(ClientEvent::HTTP_REQUEST_ERROR), 1);
    EXPECT_EQ(timesSent(SlotEvent::SLOT_READY), 0);
}

// ReelData is a list of rows with a cell for each reel. EmptyReel fills the first cell of its one
// row and leaves four reels without a symbol, while StripsTooLongToFollow sends 1001 rows of five.
// The names become parts of test names, so they must be unique and made of letters, digits or
// underscores.
const BrokenAnswer BROKEN_ANSWERS[] = {
    {"NoSlotData", &GameModel::slotDataUrl, "DestinationData", "null"},
    {"SymbolWithoutType", &GameModel::slotDataUrl, "DestinationData/SymbolValues", R"([{"id":1}])"},
    {"UnknownSymbol", &GameModel::slotDataUrl, "DestinationData/SymbolValues", "[]"},
    {"NoPackage", &GameModel::slotDataUrl, "DestinationData/AssetsLocation", R"("nowhere_assets.pkg")"},
    {"MoreLinesThanArt", &GameModel::slotDataUrl, "DestinationData/BetLines",
     "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
    {"NoStrips", &GameModel::reelDataUrl, "ReelData", "null"},
    {"EmptyReel", &GameModel::reelDataUrl, "ReelData", R"([[{"id":1,"index":1},null,null,null,null]])"},
    {"UnknownArt", &GameModel::reelDataUrl, "ReelData", R"([[{"id":1,"index":14}]])"},
    {"MoreBetAmountsThanSteps", &GameModel::slotDataUrl, "DestinationData/BetAmounts", copies("1", 101)},
    {"MoreSymbolsThanArt", &GameModel::slotDataUrl, "DestinationData/SymbolValues", symbolsUpTo(14)},
    {"StripsTooLongToFollow", &GameModel::reelDataUrl, "ReelData", copies(copies(R"({"id":1,"index":1})", 5), 1001)},
};
INSTANTIATE_TEST_SUITE_P(, BrokenLoadTest, ValuesIn(BROKEN_ANSWERS), [](const auto& info) { return info.param.name; });

// The manifest of an open package file.
std::string manifestOf(zip_t* archive) {
    zip_stat_t entry;
    zip_stat(archive, "manifest.json", 0, &entry);
    // The size is that of the uncompressed text, so one read fills the string. The archive stays
    // open and remains the caller's to close.
    std::string text(entry.size, '\0');
    zip_file_t* file = zip_fopen(archive, "manifest.json", 0);
    zip_fread(file, text.data(), entry.size);
    zip_fclose(file);
    return text;
}

// Takes a class out of a package file's list, as a package built without it would be.
void dropClass(const std::filesystem::path& package, const std::string& className) {
    zip_t* archive = zip_open(package.c_str(), 0, nullptr);
    ASSERT_NE(archive, nullptr);
    const std::string text = manifestOf(archive);
    // Without this check a renamed class would leave the package whole, and the test would fail
    // later for an unclear reason. Discarding closes the archive without writing to it.
    if (!Json::parse(text)["clips"][className].present()) {
        zip_discard(archive);
        FAIL() << "the package has no class " << className;
    }
    const std::string manifest = withMember(Json::parse(text), "clips/" + className, {}).dump();
    // The source refers to the string's memory without copying it, and libzip reads it when the
    // archive is closed. The string must therefore live until then.
    zip_file_add(archive, "manifest.json", zip_source_buffer(archive, manifest.data(), manifest.size(), 0),
                 ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(archive), 0);
}

// Ten minutes of silence in Ogg Vorbis: a few kilobytes.
std::string longSilence() {
    constexpr int RATE = 8000;
    const TemporaryFolder folder;
    const std::string file = folder.path() / "silence.ogg";
    {
        // The inner scope closes the file, which writes out the end of the Ogg stream, before it
        // is read back below.
        SndfileHandle out(file, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, RATE);
        const std::vector<float> second(RATE);
        // 600 parts of 8000 samples, one second each, make the ten minutes without holding them in
        // memory at once.
        for (int i = 0; i < 600; ++i) out.write(second.data(), RATE);
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Puts these bytes in place of a sound's file in a package, and leaves its manifest as it was.
void replaceSound(const std::filesystem::path& package, const std::string& className, const std::string& bytes) {
    zip_t* archive = zip_open(package.c_str(), 0, nullptr);
    ASSERT_NE(archive, nullptr);
    const std::string text = manifestOf(archive);
    // The manifest says which file belongs to the class, so the new bytes land where the game will
    // look for them.
    const std::string name = Json::parse(text)["sounds"][className]["file"].text();
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(archive), 0);
}

TEST_F(VisitTest, ACachedSoundThatRunsFarPastItsLengthStaysSilentAndIsFetchedAnewNextTime) {
    openDestination();
    const std::string package = MobilePersistenceService::packageFileName(slot().assetsLocation());
    leave();
    closePopUps();
    replaceSound(*MobilePersistenceService::getLocalAssetUrl(package), "com.vantorel.game.sound.SlotBackgroundLoop",
                 longSilence());

    // SDL's dummy driver lets the mixer open without a sound card. Both settings have to be made
    // before the relaunch, which sets up the sound anew.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options().audible = true;
    quit();
    enterLobby();
    ASSERT_TRUE(game().mixer.audible());
    openDestination();
    EXPECT_THAT(requestsTo("las_vegas_assets"), IsEmpty()) << "opened from the cache";
    // Opening the damaged package has removed it from the cache, though the visit goes on with it.
    // That is why the next visit must download it again.
    EXPECT_FALSE(MobilePersistenceService::getLocalAssetUrl(package));
    // The spin has to run to its end without the background loop.
    startSpin(Outcome::NoWin);
    until(SlotEvent::SPIN_COMPLETED);

    leave();
    closePopUps();
    openDestination();
    EXPECT_THAT(requestsTo("las_vegas_assets"), SizeIs(1));
    EXPECT_TRUE(MobilePersistenceService::getLocalAssetUrl(package));
}

// How a visit fails once its package has arrived: a returning one in three ways, and a first one under its welcome.
enum class LateFailure { refusedReelData, reelCellOutOfRange, packageWithoutControlBar, refusedReelDataOnAFirstVisit };
// In the order of the enumerators, because the value of the parameter is used as the index.
constexpr const char* LATE_FAILURE_NAMES[] = {"RefusedReelData", "ReelCellOutOfRange", "PackageWithoutControlBar",
                                              "RefusedReelDataOnAFirstVisit"};

class FailedLoadTest : public SlotTest, public WithParamInterface<LateFailure> {
protected:
    // Called after the good visit, if there is one, because the load that stores the package must
    // succeed. Dropping the class needs that stored file and its name in `package`.
    void breakTheNextLoad() {
        switch (GetParam()) {
        case LateFailure::refusedReelData:
        case LateFailure::refusedReelDataOnAFirstVisit:
            return changeAnswers(&GameModel::reelDataUrl, "error", Json::parse(R"({"message": "closed"})"));
        case LateFailure::reelCellOutOfRange:
            return changeAnswers(&GameModel::reelDataUrl, "ReelData", Json::parse(R"([[{"id": 1, "index": 14}]])"));
        case LateFailure::packageWithoutControlBar:
            return dropClass(*MobilePersistenceService::getLocalAssetUrl(package), "com.vantorel.game.HUDHolderView");
        }
    }

    // Set by the tests that make a good visit first, and left empty for the failure on a first
    // visit.
    std::string package;
};

TEST_P(FailedLoadTest, EndsTheVisitUnderItsErrorPopUp) {
    // A first visit shows the welcome and a returning one does not, so skipping the good visit
    // makes the failure happen under the welcome.
    if (GetParam() != LateFailure::refusedReelDataOnAFirstVisit) {
        openDestination();
        package = MobilePersistenceService::packageFileName(slot().assetsLocation());
        leave();
        closePopUps();
    }
    breakTheNextLoad();

    tap("DestinationButton");
    until(ClientEvent::HTTP_REQUEST_ERROR);
    wait(FRAME);
    const std::vector<std::string> shown = popUps();
    // Both calls empty their records, so the checks after the wait cover just the ten seconds that
    // follow the error.
    called();
    sent();
    wait(10s);

    EXPECT_THAT(shown, ElementsAre("ErrorPopUpView"));
    EXPECT_EQ(popUps(), shown);
    // A visit that had not ended would show itself here by a sound, a request or the start of
    // play.
    EXPECT_THAT(called(), IsEmpty()) << "no request, sound or device call";
    EXPECT_THAT(sent(), Not(Contains(SlotEvent::START_PLAYING.value)));
    EXPECT_EQ(timesSent(ClientEvent::SHOW_CURRENCY_SALE_POPUP), 0);
}

INSTANTIATE_TEST_SUITE_P(, FailedLoadTest,
                         Values(LateFailure::refusedReelData, LateFailure::reelCellOutOfRange,
                                LateFailure::packageWithoutControlBar, LateFailure::refusedReelDataOnAFirstVisit),
                         [](const auto& info) { return LATE_FAILURE_NAMES[static_cast<int>(info.param)]; });

// The parameter is how late the spin's answer comes: before the player leaves, or when the next visit has begun.
class LeavingMidSpinTest : public SlotTest, public WithParamInterface<int> {};

TEST_P(LeavingMidSpinTest, KeepsTheWinTheLevelTheUnlockAndTheStar) {
    openDestination();
    // From level 3, one winning spin away from the next, the player has to arrive at level 4,
    // which also opens destination 2.
    server().changePlayer({.level = 3});
    server().changePlayer({.oneSpinBeforeLevelUp = true});
    game().http.latency = Millis(GetParam());
    startSpin(Outcome::MegaWin);
    // The delay holds for the spin's answer alone; the next visit loads without one.
    game().http.latency = 0ms;
    // With a delay of 0 the answer is in before the player leaves. With 3500 it is still on its
    // way, and comes when the next visit has begun.
    wait(300ms);
    leave();
    closePopUps();
    tap("DestinationButton");
    until(SlotEvent::SLOT_READY);
    // Drops the events of loading, so the list checked below starts when the new slot is ready.
    sent();
    wait(6s);

    const auto& destinations = model<DestinationModel>();
    EXPECT_EQ(user().coins, server().player().coins);
    EXPECT_EQ(box("coinsBalanceTxt"), formatNumber(user().coins, 2));
    EXPECT_EQ(user().currentLevel->levelIndex, 4u);
    EXPECT_EQ(destinations.getDestinationById(2)->status, DestinationStatus::ENABLE);
    EXPECT_TRUE(destinations.getDestinationById(1)->megaWinStar);
    // The late result may change the player and the destinations, but it must not send slot events
    // into a visit whose reels have not been spun.
    EXPECT_THAT(sent(), Each(Not(StartsWith("slot_"))));
    EXPECT_EQ(timesSent(SlotEvent::SHOW_NEW_LEVEL_POP_UP), 0);
}

INSTANTIATE_TEST_SUITE_P(, LeavingMidSpinTest, Values(0, 3500));

} // namespace
} // namespace vevizir::slot
