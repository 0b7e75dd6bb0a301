// What is in the data folder outlasts a kill at any moment, and a full disk.

#include "drive/Player.h"
#include "engine/display/Image.h"
#include "engine/framework/Context.h"
#include "engine/json/Json.h"
#include "engine/package/Package.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/Files.h"
#include "game/event/Events.h"
#include "game/model/user/UserModel.h"
#include "game/service/social/ISocialService.h"
#include "support/Environment.h"
#include "support/FaultyDisk.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/OddFile.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <sched.h>
#include <set>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>

namespace vevizir {
namespace {

using namespace testing;
using Login = drive::Player::Login;

// Room for the database, but not for a destination's package.
constexpr rlim_t NO_ROOM_FOR_PACKAGES = 512 * 1024;

// One run of the game on a data folder, always on the same day, so that no daily bonus falls due.
class GameRun : public drive::Player {
public:
    // On the disks given, which outlive it, or on disks of its own.
    explicit GameRun(const std::filesystem::path& folder, std::optional<app::Disks> disks = {})
        : Player({.dataFolder = folder, .seed = 1}, std::chrono::sys_days(std::chrono::June / 15 / 2026),
                 sharedByTests(), std::move(disks)) {
        game().device.localStore->script.purchase = device::Outcome::accepted;
    }
    ~GameRun() { EXPECT_THAT(takeFailures(), IsEmpty()); }

    void spin(server::Outcome outcome) {
        server().forceNextSpin(outcome);
        waitFor([&] { return canTap("spinBtn"); });
        tap("spinBtn");
        wait(5s);
    }
    void buyCoins() {
        context().injector.get<ISocialService>()->buyCurrencyPackage(1, "", 0);
        wait(100ms);
    }

    long timesRecorded(std::string_view text) {
        const auto matches = [&](const Journal::Entry& entry) { return entry.text.starts_with(text); };
        return std::ranges::count_if(game().loop.journal.entries, matches);
    }
    long purchasesPaid() { return timesRecorded("store consume"); }
    bool showsError() { return sees("ErrorPopUpView"); }

    // Up to the login screen, where the store is open.
    void reachLoginScreen() {
        launch();
        waitFor([&] { return sees("playAsGuestBtn") && timesRecorded(ClientEvent::GAME_CONFIG_DATA_RECEIVED.value); });
        wait(1s);
    }
    void playAsGuest() {
        tap("playAsGuestBtn");
        until(ClientEvent::GAME_READY);
    }
    // As far as a fault lets it: up to the login and through it, unless the error pop-up shows first.
    void logInAsGuestUnlessItFails() {
        launch();
        waitFor([&] { return canTap("playAsGuestBtn") || showsError(); });
        wait(1s);
        if (showsError()) return;
        tap("playAsGuestBtn");
        waitFor([&] { return timesRecorded(ClientEvent::GAME_READY.value) > 0 || showsError(); });
    }
    // Up to the login screen, over which the game says that the saved login was set aside; the player closes that.
    void reachLoginScreenPastTheSetAsideLogin() {
        reachLoginScreen();
        EXPECT_EQ(drive::Player::popUps(), std::vector<std::string>{"GenericMessagePopUpView"});
        EXPECT_THAT(texts(), Contains(HasSubstr("could not be read")));
        tap("GenericMessagePopUpView/closeBtn");
        wait(1s);
        EXPECT_THAT(drive::Player::popUps(), IsEmpty());
    }
};

// A disk of 2 MB on the folder, in a mount namespace of the test's own, which ends with its process. It is there only
// where the test may mount one.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder) : _folder(folder), _filler(folder / "filler") {
        std::filesystem::create_directories(folder);
        _mounted = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    // A folder that is still a mount point cannot be removed with the test's other files.
    ~SmallDisk() {
        if (_mounted) umount2(_folder.c_str(), MNT_DETACH);
    }
    bool mounted() const { return _mounted; }

    // Takes all the room that is left, to the last byte.
    void fill() const {
        const int file = ::open(_filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
        const std::string block(4096, 0);
        for (std::size_t size = block.size(); size > 0; size /= 2) {
            while (::write(file, block.data(), size) > 0) {}
        }
        ::close(file);
    }
    void makeRoom() const { std::filesystem::remove(_filler); }

private:
    std::filesystem::path _folder;
    std::filesystem::path _filler;
    bool _mounted = false;
};

// A file that cannot be renamed or removed, as no mount point can: another file with the bytes given, bound over it in
// a mount namespace of the test's own, which ends with its process. It is there only where the test may mount one.
class PinnedFile {
public:
    PinnedFile(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& scratch)
        : _file(file) {
        Disk disk;
        writeFile(disk, scratch, bytes, Durability::lazy);
        pin(scratch);
    }
    // A folder bound over a folder.
    PinnedFile(const std::filesystem::path& folder, const std::filesystem::path& scratch) : _file(folder) {
        std::filesystem::create_directories(scratch);
        pin(scratch);
    }
    PinnedFile(const PinnedFile&) = delete;
    ~PinnedFile() { unpin(); }
    bool pinned() const { return _pinned; }

    // The file is as it was before.
    void unpin() {
        if (std::exchange(_pinned, false)) umount2(_file.c_str(), MNT_DETACH);
    }

private:
    void pin(const std::filesystem::path& scratch) {
        _pinned = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  mount(scratch.c_str(), _file.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }

    std::filesystem::path _file;
    bool _pinned = false;
};

class DataFolder : public Test {
protected:
    // A guest who is far from the next level and has had the first destination's arrival bonus.
    server::PlayerSummary settleIn() {
        GameRun run(folder());
        run.enterLobby();
        run.server().changePlayer({.coins = 50'000, .level = 30, .firstTimer = false});
        run.openDestination();
        const double before = run.server().player().coins;
        run.buyCoins();
        coinsOfPackage = run.server().player().coins - before;
        return run.server().player();
    }

    // A purchase paid while the game server cannot be reached: its receipt waits in the saved login.
    void buyOffline() {
        GameRun run(folder());
        run.enterLobby();
        run.setOnline(false);
        run.buyCoins();
    }

    // A purchase paid while the game server cannot be reached and the saved login cannot be written, as the disk filled
    // up just then: it waits in the store's records, and the store hands it over at its next start.
    void buyPendingInTheStore() {
        FaultyDisk disk;
        GameRun run(folder(), disk.disks());
        const auto watcher = std::make_shared<Owner>();
        watcher->listen(
            *run.game().device.localStore, device::StoreEvent::PURCHASE_SUCCEEDED, [&] { disk.fill(); }, 1);
        run.enterLobby();
        run.setOnline(false);
        run.buyCoins();
        run.wait(1s);
        disk.lift();
    }

    // Starts the game an hour later. It must show what the server holds, and have only whole files in its cache.
    server::PlayerSummary startAgain(Login login = Login::guest) {
        for (const auto& file : cachedFiles()) last_write_time(file, last_write_time(file) - 1h);
        GameRun run(folder());
        run.logIn(login);
        run.wait(100ms);
        const server::PlayerSummary player = run.server().player();
        EXPECT_FALSE(run.showsError());
        EXPECT_EQ(run.context().injector.get<UserModel>()->coins, player.coins);
        EXPECT_EQ(run.context().injector.get<UserModel>()->tokens, player.tokens);
        for (const auto& file : cachedFiles()) {
            const std::string bytes = readFile(file).value();
            if (bytes.starts_with("PK")) EXPECT_NO_THROW(openPackage(bytes, *ApplicationDomain::makeChild())) << file;
            else EXPECT_NO_THROW(Image::fromFile(bytes)) << file;
        }
        return player;
    }

    std::vector<std::filesystem::path> cachedFiles() const {
        std::error_code noCache;
        return {std::filesystem::directory_iterator(folder() / "cache", noCache), {}};
    }
    std::filesystem::path folder() const { return _folder.path() / "data"; }
    // Beside the data folder.
    std::filesystem::path scratch() const { return _folder.path() / "scratch"; }

    // The receipts that are paid for and not yet credited.
    std::size_t keptReceipts() const {
        Disk disk;
        const auto kept = EncryptedStore(folder(), disk).get("pending_receipts");
        return kept ? Json::parse(*kept).size() : 0;
    }

    // The purchases that the store took money for, and that the game has not consumed.
    std::size_t purchasesInTheStore() const {
        Disk disk;
        const auto kept = EncryptedStore(folder() / "store", disk).get("unconsumed");
        return kept ? Json::parse(*kept).size() : 0;
    }

    double coinsOfPackage = 0;

private:
    TemporaryFolder _folder;
};

class Killed : public DataFolder {
protected:
    // Other moments on each run; VEVIZIR_SEED repeats those of an earlier one.
    Killed() {
        const int seed = fromEnvironment("VEVIZIR_SEED", static_cast<int>(std::random_device()() >> 1));
        std::cout << "VEVIZIR_SEED=" << seed << std::endl;
        _chance.seed(seed);
    }

    // How far the other process had come.
    struct Progress {
        std::int64_t playerId = 0;
        double xp = 0;
        long purchasesPaid = 0;
    };

    ~Killed() override { munmap(&progress, sizeof progress); }

    // Plays in another process, which must end by SIGKILL.
    void inAnotherProcess(const std::function<void(GameRun&)>& play) {
        progress = {};
        const pid_t child = fork();
        if (child == 0) {
            try {
                GameRun run(folder());
                play(run);
            } catch (const std::exception& failure) {
                fmt::print(stderr, "{}\n", failure.what());
            }
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }

    // The kill comes a moment after the first request to that path has left: while the server works on it, or the game
    // on its answer.
    void killAfter(GameRun& run, std::string_view path, std::chrono::nanoseconds delay) {
        run.game().http.intercept = [this, &run, path, delay, armed = false](const HttpRequest& request) mutable {
            if (run.timesRecorded(ClientEvent::USER_AUTH_DATA_RECEIVED.value) > 0) {
                const server::PlayerSummary player = run.server().player();
                progress = {player.id, player.xp, run.purchasesPaid()};
            }
            if (request.url.find(path) != std::string::npos && !std::exchange(armed, true)) startFuse(delay);
            return std::nullopt;
        };
    }

    std::chrono::nanoseconds anyDelay() { return 1us * (1 + _chance() % 15'000); }

    Progress& progress = *static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

private:
    static void startFuse(std::chrono::nanoseconds delay) {
        sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
        const itimerspec once{.it_value = {.tv_nsec = delay.count()}};
        timer_t timer;
        timer_create(CLOCK_MONOTONIC, &kill, &timer);
        timer_settime(timer, 0, &once, nullptr);
    }

    std::minstd_rand _chance;
};

TEST_F(Killed, InTheFirstLaunchKeepsTheLoginThatWasMade) {
    const struct {
        Login login;
        const char* path;
    } moments[] = {{Login::guest, "/login/"}, {Login::guest, "/player/badges"}, {Login::facebook, "/player/badges"}};
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.path);
        std::filesystem::remove_all(folder());
        const auto delay = anyDelay();
        inAnotherProcess([&](GameRun& run) {
            killAfter(run, moment.path, delay);
            run.logIn(moment.login);
            pause();
        });
        const server::PlayerSummary player = startAgain(moment.login);
        EXPECT_THAT(progress.playerId, AnyOf(0, player.id));
    }
}

TEST_F(Killed, InPlayLosesNoSpinOrPurchaseAndCountsNoneTwice) {
    server::PlayerSummary before = settleIn();
    for (const char* path : {"/login/", "/slot/spin", "/shop/receipt", "/slot/spin", "/shop/receipt"}) {
        const auto delay = anyDelay();
        SCOPED_TRACE(fmt::format("{} ns after {}", delay.count(), path));
        std::filesystem::remove_all(folder() / "cache");
        inAnotherProcess([&](GameRun& run) {
            killAfter(run, path, delay);
            run.enterLobby();
            run.openDestination();
            run.spin(server::Outcome::NoWin);
            run.buyCoins();
            pause();
        });

        const server::PlayerSummary after = startAgain();
        EXPECT_EQ(after.id, before.id);
        EXPECT_GE(after.xp, progress.xp);
        // A lost bet turns coins into as much experience. A purchase may be paid just before the kill, and not noted.
        const double purchases = (after.coins + after.xp - before.coins - before.xp) / coinsOfPackage;
        EXPECT_THAT(purchases, AnyOf(DoubleNear(progress.purchasesPaid, 1e-9), DoubleNear(1, 1e-9)));
        before = after;
    }
}

TEST_F(Killed, InTheMiddleOfAWriteLeavesNoPartOfTheFile) {
    inAnotherProcess([](GameRun& run) {
        run.enterLobby();
        const FullDisk deadly(NO_ROOM_FOR_PACKAGES, [](int) { raise(SIGKILL); });
        run.openDestination();
    });
    startAgain();
}

// What a write that a kill cuts short leaves in the folder.
std::filesystem::path killedWrite(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto namesIn = [&] { return std::set(std::filesystem::directory_iterator(folder), {}); };
    const auto before = namesIn();
    const pid_t child = fork();
    if (child == 0) {
        const FullDisk deadly(1, [](int) { raise(SIGKILL); });
        Disk disk;
        writeFile(disk, folder / "file", "more than a byte", Durability::lazy);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    std::vector<std::filesystem::directory_entry> left;
    std::ranges::set_difference(namesIn(), before, std::back_inserter(left));
    EXPECT_EQ(left.size(), 1u);
    return left.at(0).path();
}

// In each folder that the game writes in, one write was killed more than a minute ago and one a moment ago, maybe by
// another copy of the game that is still writing.
TEST_F(DataFolder, AStartClearsAwayWhatWritesKilledAMinuteAgoLeft) {
    std::vector<std::filesystem::path> old, young;
    for (const auto& written : {folder(), folder() / "store", folder() / "social", folder() / "cache"}) {
        old.push_back(killedWrite(written));
        last_write_time(old.back(), last_write_time(old.back()) - 61s);
        young.push_back(killedWrite(written));
    }
    GameRun run(folder());
    run.launch();
    EXPECT_THAT(old, Each(ResultOf([](const auto& file) { return std::filesystem::exists(file); }, false)));
    EXPECT_THAT(young, Each(ResultOf([](const auto& file) { return std::filesystem::exists(file); }, true)));
}

TEST_F(DataFolder, WithoutRoomForTheCacheTheGameGoesOn) {
    {
        GameRun run(folder());
        const FullDisk full(NO_ROOM_FOR_PACKAGES);
        run.enterLobby();
        run.openDestination();
        EXPECT_FALSE(run.showsError());
    }
    EXPECT_THAT(cachedFiles(), Each(ResultOf([](const auto& file) { return file.string(); }, Not(HasSubstr(".pkg")))));
    startAgain();
}

TEST_F(DataFolder, OnAFullDiskNothingIsWonOrPaidAndTheGameSaysSo) {
    const server::PlayerSummary before = settleIn();
    const std::function<void(GameRun&)> attempts[] = {[](GameRun& run) { run.spin(server::Outcome::MegaWin); },
                                                      [](GameRun& run) { run.buyCoins(); }};
    for (const auto& attempt : attempts) {
        std::optional<FullDisk> full; // outlives the run, which must also end without room
        GameRun run(folder());
        run.enterLobby();
        run.openDestination();
        full.emplace();
        attempt(run);
        EXPECT_TRUE(run.showsError());
        EXPECT_EQ(run.timesRecorded(SlotEvent::SPIN_DATA_RECEIVED.value), 0);
        EXPECT_EQ(run.purchasesPaid(), 0);
    }
    {
        const FullDisk full;
        EXPECT_THAT([&] { GameRun run(folder()); }, ThrowsMessage<std::exception>(HasSubstr("disk")));
    }

    const server::PlayerSummary after = startAgain();
    EXPECT_EQ(std::tie(after.id, after.coins, after.xp), std::tie(before.id, before.coins, before.xp));
}

// The trial write before a purchase finds room, but the last of it is gone once the store has taken the money.
TEST_F(DataFolder, APurchaseWhoseReceiptCannotBeKeptIsConsumedOnlyOnceCredited) {
    const server::PlayerSummary before = settleIn();
    const struct {
        const char* disks;
        FaultyDisk::Reach reach;
        bool creditedAtOnce;
    } cases[] = {{"both disks fill", FaultyDisk::Reach::gameAndServer, false},
                 {"the server has room", FaultyDisk::Reach::gameOnly, true}};
    double coins = before.coins;
    for (const auto& [disks, reach, creditedAtOnce] : cases) {
        SCOPED_TRACE(disks);
        {
            FaultyDisk disk(reach);
            GameRun run(folder(), disk.disks());
            // Before the game hears of the purchase.
            const auto watcher = std::make_shared<Owner>();
            watcher->listen(
                *run.game().device.localStore, device::StoreEvent::PURCHASE_SUCCEEDED, [&] { disk.fill(); }, 1);
            run.enterLobby();
            run.buyCoins();
            run.wait(1s);
            EXPECT_NE(run.showsError(), creditedAtOnce);
            EXPECT_EQ(run.timesRecorded(ClientEvent::COIN_PACKAGE_PURCHASED.value), 0);
            EXPECT_EQ(run.purchasesPaid(), creditedAtOnce ? 1 : 0);
            disk.lift();
            EXPECT_EQ(run.server().player().coins, creditedAtOnce ? coins + coinsOfPackage : coins);
        }
        coins += coinsOfPackage;
        const server::PlayerSummary after = startAgain();
        EXPECT_EQ(after.coins, coins);
    }
}

// As above, where the test may mount a disk of its own, with the system's own refusals.
TEST_F(DataFolder, OnARealDiskThatFillsUpAPurchaseIsCreditedAtTheNextStart) {
    const SmallDisk disk(folder());
    if (!disk.mounted()) GTEST_SKIP() << "no disk of its own";
    const server::PlayerSummary before = settleIn();
    {
        GameRun run(folder());
        const auto watcher = std::make_shared<Owner>();
        watcher->listen(
            *run.game().device.localStore, device::StoreEvent::PURCHASE_SUCCEEDED, [&] { disk.fill(); }, 1);
        run.enterLobby();
        run.buyCoins();
        run.wait(1s);
        EXPECT_TRUE(run.showsError());
        EXPECT_EQ(run.purchasesPaid(), 0);
    }
    disk.makeRoom();
    EXPECT_EQ(startAgain().coins, before.coins + coinsOfPackage);
}

// Making an empty file takes no room, so the folder passes for writable; the database is the first to find no room.
TEST_F(DataFolder, AStartOnAFullDiskSaysSoAndNeverAdvisesMovingTheDatabaseAside) {
    const SmallDisk disk(folder());
    if (!disk.mounted()) GTEST_SKIP() << "no disk of its own";
    const server::PlayerSummary before = settleIn();
    disk.fill();
    EXPECT_THAT([&] { GameRun run(folder()); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("server.sqlite"), HasSubstr("the disk is full"),
                                                    HasSubstr("Free some space"), Not(HasSubstr("aside")))));
    disk.makeRoom();
    EXPECT_EQ(startAgain().id, before.id);
}

// The token is the only key to a guest's coins.
TEST_F(DataFolder, AGuestPlaysOnlyWithATokenThatIsOnTheDisk) {
    // The server has room, as another machine would; the device has none when the login's answer comes.
    const auto getsIn = [&] {
        std::optional<FullDisk> full;
        GameRun run(folder());
        run.game().http.tamper = [&](const HttpRequest& request, HttpAnswer&) {
            if (request.url.find("/login/") != std::string::npos) full.emplace();
        };
        run.game().http.intercept = [&](const HttpRequest&) {
            full.reset();
            return std::nullopt;
        };
        run.launch();
        run.waitFor([&] { return run.canTap("playAsGuestBtn"); });
        run.tap("playAsGuestBtn");
        run.wait(2s);
        full.reset();
        const bool ready = run.timesRecorded(ClientEvent::GAME_READY.value) > 0;
        EXPECT_NE(ready, run.showsError());
        return ready;
    };
    EXPECT_FALSE(getsIn());
    const auto id = startAgain().id;
    EXPECT_TRUE(getsIn());
    EXPECT_EQ(startAgain().id, id);
}

TEST_F(DataFolder, ADamagedLoginIsSetAsideAndTheGameSaysSo) {
    const server::PlayerSummary before = settleIn();
    buyOffline();
    ASSERT_EQ(keptReceipts(), 1);
    // As if the key of another folder had been copied in.
    const std::string rightKey = readFile(folder() / "secrets.key").value();
    Disk disk;
    writeFile(disk, folder() / "secrets.key", std::string(rightKey.size(), 'k'), Durability::lazy);

    {
        GameRun run(folder());
        run.reachLoginScreenPastTheSetAsideLogin();
        run.playAsGuest();
        EXPECT_NE(run.server().player().id, before.id);
        EXPECT_FALSE(run.showsError());
    }
    // Put back with the right key, the old login comes back with its receipt.
    for (const auto& file : std::filesystem::directory_iterator(folder())) {
        if (file.path().filename().string().starts_with("secrets.box.damaged-"))
            std::filesystem::rename(file, folder() / "secrets.box");
    }
    writeFile(disk, folder() / "secrets.key", rightKey, Durability::lazy);
    const server::PlayerSummary after = startAgain();
    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(after.coins, before.coins + coinsOfPackage);
}

// A folder where the box should be is set aside too, and the game goes on as on a first launch.
TEST_F(DataFolder, ASavedLoginThatCannotBeReadIsSetAsideAndTheGameSaysSo) {
    const server::PlayerSummary before = settleIn();
    std::filesystem::remove(folder() / "secrets.box");
    std::filesystem::create_directory(folder() / "secrets.box");
    {
        GameRun run(folder());
        run.reachLoginScreenPastTheSetAsideLogin();
        run.playAsGuest();
        EXPECT_FALSE(run.showsError());
        EXPECT_NE(run.server().player().id, before.id);
    }
    const auto setAside = [](const auto& file) { return file.path().filename().string(); };
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder()), {}),
                Contains(ResultOf(setAside, StartsWith("secrets.box.unreadable-"))));
    EXPECT_NE(startAgain().id, before.id);
}

// After a purchase paid offline, each opening, asking of the status and read of the files kept in secret fails in turn,
// once, in a start where the player logs in and buys: those of the saved login, of the store's purchases and its
// signing key, and of the social account. The start stops, or the game says so, naming the file and the cause; no new
// guest is made, nothing is set aside, and the next start logs the same player in and credits each receipt once.
TEST_F(DataFolder, AReadThatTheSystemFailsOnceLosesNoPlayerAndNoReceipt) {
    const server::PlayerSummary before = settleIn();
    buyOffline();
    ASSERT_EQ(keptReceipts(), 1);
    const auto copy = std::filesystem::copy_options::recursive;
    std::filesystem::copy(folder(), scratch(), copy);
    const auto setAside = [](const std::filesystem::path& file) {
        const std::string name = file.filename();
        return name.find(".unreadable-") != std::string::npos || name.find(".damaged-") != std::string::npos;
    };
    for (long nth = 1;; ++nth) {
        SCOPED_TRACE(fmt::format("read {} fails", nth));
        std::filesystem::remove_all(folder());
        std::filesystem::copy(scratch(), folder(), copy);
        FaultyDisk disk;
        disk.failRead(nth);
        std::set<std::string> taken; // the purchases that the store took money for
        try {
            GameRun run(folder(), disk.disks());
            const auto watcher = std::make_shared<Owner>();
            watcher->listen(*run.game().device.localStore, device::StoreEvent::PURCHASE_SUCCEEDED,
                            [&](const Event& notice) { taken.insert(notice[device::key::purchases].at(0).orderId); });
            run.logInAsGuestUnlessItFails();
            if (!run.showsError()) run.buyCoins();
            run.wait(1s);
            EXPECT_THAT(run.server().requests(),
                        Not(Contains(Field(&server::ReceivedRequest::path, "/login/new_guest"))));
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(), AllOf(HasSubstr(folder().string()), HasSubstr("Input/output error")));
        }
        const long reads = disk.operations();
        const bool metFault = disk.faultsMet() > 0;
        disk.lift();
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder()))
            EXPECT_FALSE(setAside(file.path())) << file.path();

        const server::PlayerSummary after = startAgain();
        EXPECT_EQ(after.id, before.id);
        EXPECT_EQ(after.coins, before.coins + coinsOfPackage * static_cast<double>(1 + taken.size()));
        EXPECT_EQ(keptReceipts(), 0);
        if (!metFault) {
            fmt::print("Such a start makes {} reads.\n", reads);
            return;
        }
        if (Test::HasFailure()) return;
    }
}

// After a purchase paid offline, whose receipt waits in the saved login, and after one that waits in the store's
// records, each opening, asking of the status and read of a file by the server fails in turn, once, in a start where
// the guest logs in and the game posts the receipt: those of the world, which stop the start and name the file, and
// those of the store's key, by which the server checks the receipt. Those after the server's start fail with each error
// that the system may give. The server answers that it failed, and the game keeps the receipt: no new guest is made,
// nothing is set aside, and the next start credits the receipt once.
TEST_F(DataFolder, AReadThatTheServerFailsOnceLosesNoReceipt) {
    using Operation = server::Disk::Operation;
    const struct {
        std::optional<Operation> only;
        int error;
        bool fromTheStart = false; // of the server, or else once the game has been made and its server started
    } faults[] = {{{}, EIO, true},           {Operation::open, EIO},    {Operation::open, EMFILE},
                  {Operation::open, ENFILE}, {Operation::open, ENOMEM}, {Operation::open, EACCES},
                  {Operation::open, EPERM},  {Operation::open, EINTR},  {Operation::status, EIO},
                  {Operation::read, EIO},    {Operation::read, EPERM}};
    const server::PlayerSummary before = settleIn();
    ASSERT_EQ(coinsOfPackage, 2000);
    const auto copy = std::filesystem::copy_options::recursive;
    const auto restore = [&](const std::filesystem::path& from) {
        std::filesystem::remove_all(folder());
        std::filesystem::copy(from, folder(), copy);
    };
    std::filesystem::create_directories(scratch());
    std::filesystem::copy(folder(), scratch() / "settled", copy);
    const auto setAside = [](const std::filesystem::path& file) {
        const std::string name = file.filename();
        return name.find(".unreadable-") != std::string::npos || name.find(".damaged-") != std::string::npos;
    };
    const struct {
        const char* kept;
        std::function<void()> buy;
        std::pair<std::size_t, std::size_t> receiptsAndPurchases;
    } purchases[] = {{"in the saved login", [&] { buyOffline(); }, {1, 0}},
                     {"in the store", [&] { buyPendingInTheStore(); }, {0, 1}}};
    for (const auto& [kept, buy, receiptsAndPurchases] : purchases) {
        restore(scratch() / "settled");
        buy();
        ASSERT_EQ(std::pair(keptReceipts(), purchasesInTheStore()), receiptsAndPurchases) << kept;
        std::filesystem::remove_all(scratch() / "bought");
        std::filesystem::copy(folder(), scratch() / "bought", copy);
        for (const auto& [only, error, fromTheStart] : faults) {
            long reads = 0;
            for (long nth = 1;; ++nth) {
                SCOPED_TRACE(fmt::format("a purchase kept {}: read {}{} fails with {}", kept, nth,
                                         only ? fmt::format(" of kind {}", static_cast<int>(*only)) : "",
                                         std::strerror(error)));
                restore(scratch() / "bought");
                FaultyDisk disk;
                if (fromTheStart) disk.failServerRead(nth, error, only);
                try {
                    GameRun run(folder(), disk.disks());
                    if (!fromTheStart) disk.failServerRead(nth, error, only);
                    run.logInAsGuestUnlessItFails();
                    run.wait(1s);
                    EXPECT_THAT(run.server().requests(),
                                Not(Contains(Field(&server::ReceivedRequest::path, "/login/new_guest"))));
                } catch (const std::exception& failure) {
                    EXPECT_THAT(failure.what(), MatchesRegex(fmt::format(".*cannot read .*/world/.*\\.json: {}.*",
                                                                         std::strerror(error))));
                }
                reads = disk.operations();
                const bool metFault = disk.faultsMet() > 0;
                disk.lift();
                for (const auto& file : std::filesystem::recursive_directory_iterator(folder()))
                    EXPECT_FALSE(setAside(file.path())) << file.path();

                const server::PlayerSummary after = startAgain();
                EXPECT_EQ(after.id, before.id);
                EXPECT_EQ(after.coins, before.coins + coinsOfPackage);
                EXPECT_EQ(after.payments.size(), before.payments.size() + 1);
                EXPECT_EQ(keptReceipts() + purchasesInTheStore(), 0u);
                if (!metFault || Test::HasFailure()) break;
            }
            if (Test::HasFailure()) return;
            if (fromTheStart) fmt::print("The server makes {} reads in such a start.\n", reads);
        }
    }
}

// As a first save cut short leaves it, or put there by hand: a key without its box, or the store's signing key, has
// sealed or signed nothing. One that cannot be read is set aside, whatever it holds kept, and a new one written: the
// guest plays on as one player, and buys.
TEST_F(DataFolder, AKeyAloneThatCannotBeReadIsSetAsideAndTheGuestPlaysOnAndBuys) {
    const struct {
        const char* file;
        const char* what;
        OddFile odd;
    } cases[] = {{"secrets.key", "a folder", OddFile::folder},
                 {"secrets.key", "a pipe", OddFile::pipe},
                 {"secrets.key", "a link to /dev/zero", OddFile::endless},
                 {"secrets.key", "2 GB", OddFile::huge},
                 {"store.key", "a folder", OddFile::folder}};
    for (const auto& [file, what, odd] : cases) {
        SCOPED_TRACE(fmt::format("{} as {}", file, what));
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        putInPlace(folder() / file, odd);
        Disk disk;
        if (odd == OddFile::folder) writeFile(disk, folder() / file / "kept", "bytes", Durability::lazy);
        std::int64_t id = 0;
        {
            GameRun run(folder());
            run.enterLobby();
            const double before = run.server().player().coins;
            run.buyCoins();
            EXPECT_FALSE(run.showsError());
            EXPECT_EQ(run.purchasesPaid(), 1);
            EXPECT_GT(run.server().player().coins, before);
            id = run.server().player().id;
        }
        EXPECT_EQ(startAgain().id, id);
        std::vector<std::filesystem::path> keptAs;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            if (entry.path().filename().string().starts_with(std::string(file) + ".unreadable-"))
                keptAs.push_back(entry.path());
        }
        ASSERT_EQ(keptAs.size(), 1u);
        EXPECT_EQ(std::filesystem::symlink_status(keptAs[0]).type(), typeOf(odd));
        if (odd == OddFile::folder) {
            EXPECT_EQ(readFile(keptAs[0] / "kept"), "bytes");
        }
    }
}

// Where the damaged box's key cannot be renamed, every login would fail: the game does not start, and says which files
// to move. Once they can be, nothing is lost.
TEST_F(DataFolder, ADamagedLoginThatCannotBeSetAsideStopsTheStartAndSaysWhatToDo) {
    const server::PlayerSummary before = settleIn();
    // As if the key of another folder had been copied in.
    PinnedFile key(folder() / "secrets.key", std::string(32, 'k'), scratch());
    if (!key.pinned()) GTEST_SKIP() << "no mount of its own";
    const auto named = [&](const char* file) { return HasSubstr((folder() / file).string()); };
    EXPECT_THAT([&] { GameRun run(folder()); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("saved login cannot be read"), named("secrets.box"),
                                                    named("secrets.key"), HasSubstr("Move those files"))));
    key.unpin();
    EXPECT_EQ(startAgain().id, before.id);
}

// Every login would fail, and each make one more guest: the game does not start, and names the key. Once it can be set
// aside, the guest plays on.
TEST_F(DataFolder, AKeyAloneThatCanBeNeitherReadNorSetAsideStopsTheStartAndNamesIt) {
    std::filesystem::create_directories(folder() / "secrets.key");
    PinnedFile key(folder() / "secrets.key", scratch());
    if (!key.pinned()) GTEST_SKIP() << "no mount of its own";
    EXPECT_THAT([&] { GameRun run(folder()); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("saved login cannot be read"),
                                                    HasSubstr((folder() / "secrets.key").string() + ": it is not"),
                                                    HasSubstr("cannot be set aside"), HasSubstr("Move those files"))));
    EXPECT_FALSE(std::filesystem::exists(folder() / "secrets.box"));
    key.unpin();
    const auto id = startAgain().id;
    EXPECT_EQ(startAgain().id, id);
}

TEST_F(DataFolder, AGuestWhomTheServerHasForgottenStartsAnewAtTheNextLaunch) {
    const server::PlayerSummary before = settleIn();
    // Only the server's refusal counts, not a failed request.
    for (const auto& failed : {HttpAnswer::failed("status 500"), HttpAnswer::failed("Connection refused")}) {
        GameRun run(folder());
        run.game().http.intercept = [&](const HttpRequest& request) -> std::optional<HttpAnswer> {
            if (request.url.find("/login/guest") != std::string::npos) return failed;
            return std::nullopt;
        };
        run.reachLoginScreen();
        run.tap("playAsGuestBtn");
        run.wait(2s);
        EXPECT_TRUE(run.showsError());
    }
    EXPECT_EQ(startAgain().id, before.id);

    for (const char* file : {"server.sqlite", "server.sqlite-wal", "server.sqlite-shm"})
        std::filesystem::remove(folder() / file);
    {
        GameRun run(folder());
        run.reachLoginScreen();
        run.tap("playAsGuestBtn");
        run.wait(2s);
        EXPECT_TRUE(run.showsError());
    }
    {
        GameRun run(folder());
        run.reachLoginScreen();
        run.playAsGuest();
        EXPECT_FALSE(run.showsError());
        EXPECT_THAT(run.server().requests(), Contains(Field(&server::ReceivedRequest::path, "/login/new_guest")));
    }
    // The refused token is kept, for a database that comes back.
    Disk disk;
    const auto refused = EncryptedStore(folder(), disk).get("refused_guest_access_tokens");
    EXPECT_EQ(Json::parse(refused.value_or("[]")).size(), 1);
}

// Two copies started at once on one folder, each buying as fast as it can before it logs in, so that every receipt is
// kept on the disk: one plays, the other says that the folder is in use, and every purchase paid for is credited.
TEST_F(DataFolder, TwoCopiesOnOneFolderLoseNoReceipt) {
    constexpr int COPIES = 2;
    constexpr int PURCHASES = 10;
    const server::PlayerSummary before = settleIn();
    struct Shared {
        std::atomic<int> started, refused;
        std::atomic<long> paid;
        char refusal[512];
    };
    auto& shared =
        *static_cast<Shared*>(mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    new (&shared) Shared{};

    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < COPIES; ++copy) {
        const pid_t child = fork();
        if (child == 0) {
            close(go[1]);
            char ignored;
            (void)read(go[0], &ignored, 1);
            try {
                GameRun run(folder());
                ++shared.started;
                run.reachLoginScreen();
                for (int purchase = 0; purchase < PURCHASES; ++purchase) run.buyCoins();
                shared.paid += run.purchasesPaid();
            } catch (const std::exception& failure) {
                ++shared.refused;
                fmt::format_to_n(shared.refusal, sizeof shared.refusal - 1, "{}", failure.what());
            }
            _exit(EXIT_SUCCESS);
        }
        copies.push_back(child);
    }
    close(go[0]);
    close(go[1]);
    for (const pid_t child : copies) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "status " << status;
    }

    EXPECT_EQ(shared.started, 1);
    EXPECT_EQ(shared.refused, COPIES - 1);
    EXPECT_THAT(shared.refusal, HasSubstr("is in use by another copy of the game"));
    EXPECT_EQ(shared.paid, PURCHASES);
    EXPECT_EQ(keptReceipts(), shared.paid);
    const server::PlayerSummary after = startAgain();
    EXPECT_EQ(after.coins, before.coins + shared.paid * coinsOfPackage);
    EXPECT_EQ(keptReceipts(), 0);
    munmap(&shared, sizeof shared);
}

} // namespace
} // namespace vevizir
