// Each operation by which the game and its server change a file fails in turn, as on a disk that fills up: the nth
// only, or the nth and every one after it. The journey is a new guest's: the login, a friend's gift, a spin and a
// purchase. After each run the disk has room again, and the game, started anew on the same folder, must have lost
// nothing: the same player logs in, the coins shown are the server's, and the server has credited every purchase that
// the store took, once. Apart from those, each flush of a folder fails in turn, on the store's disk too.

#include "Traveller.h"
#include "engine/framework/Context.h"
#include "game/event/Events.h"
#include "support/FaultyDisk.h"

#include <gmock/gmock.h>

#include <set>

namespace vevizir::journey {
namespace {

using namespace testing;
using Login = drive::Player::Login;
using Rest = Traveller::Rest;

class Journey final : public Traveller {
public:
    explicit Journey(FaultyDisk& disk) : Traveller(1, disk.disks()), _disk(disk) { frameTime = 200ms; }

    // As far as the game lets it: to the end, or to the error pop-up.
    void travel() {
        followTheStore();
        game().http.intercept = [this](const HttpRequest& request) {
            if (request.url.find("/player/data") != std::string::npos && !std::exchange(_gifted, true))
                _disk.aside([&] {
                    server().changePlayer({.firstTimer = false});
                    server().sendGift(server::GiftKind::Coins);
                });
            return std::nullopt;
        };
        try {
            launch();
            press("playAsGuestBtn");
            press("onlyCollectButton");
            rest();
            press(showPoster(0));
            rest();
            server().forceNextSpin(server::Outcome::SmallWin);
            press("spinBtn");
            rest();
            press("buyTokensBtn");
            press("package7/buyButton");
            press("dialogOkBtn");
            rest();
        } catch (const Failure&) {
            if (!showsError()) throw;
        }
        checkNoFailure();
        game().http.intercept = nullptr;
    }

    // With room on the disk again.
    void startAgain() {
        const bool played = wasSent(ClientEvent::GAME_READY);
        const std::int64_t player = played ? server().player().id : 0;
        quit();
        launch();
        ASSERT_NE(comeToRest(Login::guest), Rest::errorPopUp);
        checkBalances();
        const server::PlayerSummary now = server().player();
        if (played) {
            EXPECT_EQ(now.id, player) << "another player logs in";
        }
        EXPECT_THAT(now.payments, UnorderedElementsAreArray(_taken));
        EXPECT_THAT(game().device.localStore->unconsumed(), IsEmpty());
    }

    // Those of the profile bar: coins, then tokens.
    std::pair<std::string, std::string> balancesShown() const {
        return {text("coinsAmountTxt"), text("tokensAmountTxt")};
    }

private:
    void followTheStore() {
        _watcher->listen(*game().device.localStore, device::StoreEvent::PURCHASE_SUCCEEDED,
                         [this](const Event& notice) { _taken.insert(notice[device::key::purchases].at(0).orderId); });
    }
    bool wasSent(const EventType& type) {
        return std::ranges::any_of(game().loop.journal.entries,
                                   [&](const Journal::Entry& entry) { return entry.text == type.value; });
    }
    void rest() {
        if (comeToRest(Login::guest) == Rest::errorPopUp) fail("the error pop-up");
    }

    FaultyDisk& _disk;
    bool _gifted = false;
    std::set<std::string> _taken;
    std::shared_ptr<Owner> _watcher = std::make_shared<Owner>();
};

// Every fourth operation, which takes a minute; for every one: VEVIZIR_WRITES=all test_journey
// --gtest_filter='FailedWrites.*' A fault that needs a run of operations to fail, such as a whole write of a file, is
// met all the same.
void sweep(bool persistently) {
    const char* every = std::getenv("VEVIZIR_WRITES");
    const long stride = every && std::string_view(every) == "all" ? 1 : 4;
    FaultyDisk disk;
    long runs = 0;
    for (long nth = 1;; nth += stride, ++runs) {
        SCOPED_TRACE(fmt::format("operation {} fails{}", nth, persistently ? ", and every one after it" : ""));
        Journey journey(disk);
        disk.failFrom(nth, persistently);
        journey.travel();
        const long operations = disk.operations();
        const bool metFault = disk.faultsMet() > 0;
        disk.lift();
        journey.startAgain();
        if (!metFault) {
            fmt::print("A journey makes {} operations. The sweep failed {} of them{}.\n", operations, runs,
                       persistently ? ", each with all that followed" : "");
            return;
        }
        if (Test::HasFailure()) return;
    }
}

TEST(FailedWrites, OnceLoseNothing) {
    sweep(false);
}

TEST(FailedWrites, FromThenOnLoseNothing) {
    sweep(true);
}

// A write whose folder cannot be flushed is in place all the same, and is done: with each flush of a folder failing in
// turn, the guest's login and the purchase go through, and the relaunched game shows what the journey ended with.
TEST(FailedWrites, AFolderThatCannotBeFlushedFailsNoWrite) {
    FaultyDisk disk;
    for (long nth = 1;; ++nth) {
        SCOPED_TRACE(fmt::format("the flush of folder {} fails", nth));
        Journey journey(disk);
        disk.failFolderFlush(nth);
        journey.travel();
        const long flushes = disk.operations();
        const bool metFault = disk.faultsMet() > 0;
        ASSERT_FALSE(journey.showsError());
        const auto shown = journey.balancesShown();
        disk.lift();
        journey.startAgain();
        EXPECT_EQ(journey.balancesShown(), shown) << "after the relaunch";
        if (!metFault) {
            fmt::print("A journey flushes {} folders.\n", flushes);
            return;
        }
        if (Test::HasFailure()) return;
    }
}

} // namespace
} // namespace vevizir::journey
