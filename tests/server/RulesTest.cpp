/*
 * Checks the rules of the game without a running server: what a line pays, the bounds of a bonus
 * game, the long-run figures of each destination, and how the world's files are loaded and cached.
 * The tests of figures read the shared world folder directly. Those that change files first copy
 * it to a temporary folder, so the shared one stays as it is and no test sees another's changes.
 */
#include "server/Simulation.h"
#include "server/base/Files.h"
#include "server/rules/BonusGame.h"
#include "server/rules/Reels.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <fstream>
#include <gmock/gmock.h>
#include <thread>

namespace vevizir::server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path WORLD = SHARE_FOLDER "/world";

TEST(Reels, ALinePaysItsBestRunFromTheLeft) {
    // A symbol's pays are found at its number less one, and hold the pay for runs of two, three,
    // four and five. Symbol 1 thus pays nothing for two and 5 for three.
    Machine machine{.paylines = {{1, 1, 1, 1, 1}}};
    machine.pays[0] = {0, 5, 20, 100};
    machine.pays[WILD - 1] = {8, 50, 200, 900};
    machine.pays[SCATTER - 1] = {0, 6, 10, 15};
    // Wilds at the start can count as themselves or as the symbol after them, and the better pay
    // wins. Two wilds and a 1 pay 8 as two wilds but only 5 as three ones, so the run is 2 long;
    // with a second 1 the four ones pay 20 and win. A wild does not stand for a scatter.
    const struct {
        std::array<Symbol, REEL_COUNT> line;
        int symbols;
        int pay;
    } cases[] = {
        {{1, 1, 2, 1, 1}, 0, 0},
        {{2, 1, 1, 1, 1}, 0, 0},
        {{1, WILD, 1, 2, 1}, 3, 5},
        {{WILD, WILD, 1, 1, 2}, 4, 20},
        {{WILD, WILD, 1, 2, 2}, 2, 8},
        {{WILD, WILD, WILD, WILD, 1}, 4, 200},
        {{WILD, WILD, WILD, WILD, WILD}, 5, 900},
        {{WILD, SCATTER, SCATTER, 2, 2}, 0, 0},
    };
    for (const auto& [line, symbols, pay] : cases) {
        SCOPED_TRACE(testing::PrintToString(line));
        // The symbol under test lies at index 1 of its strip, which the stops and the payline of
        // ones bring onto the line.
        for (int reel = 0; reel < REEL_COUNT; ++reel) machine.strips[reel] = {3, line[reel], 4};
        const Landing landing = land(machine, {1, 1, 1, 1, 1}, 1);
        EXPECT_EQ(landing.linePay, pay);
        // A run that pays nothing is not listed among the lines, so it counts here as 0 symbols.
        EXPECT_EQ(landing.lines.empty() ? 0 : landing.lines[0].symbols, symbols);
        EXPECT_THAT(landing.scatter, testing::IsEmpty());
    }
}

TEST(BonusPrizes, AreThoseThatTheClientDeals) {
    // It deals 20 200 120 80 50 30 0 0, then 420 180 147 0 0 0, then 1000 100 150 250 0 0.
    const BonusPrizes prizes({.levels = {{8, 3, 2}, {6, 2, 3}, {6, 1, 2}}}, 100, 20);
    // The second number of a level is its picks. The best three of the first level are 200 + 120 +
    // 80, the best two of the second 420 + 180, and the best one of the third 1000.
    EXPECT_EQ(prizes.mostPoints(), 400 + 600 + 1000);
    // The worst three picks of the first level are 0, 0 and 20, and the later levels have enough
    // zeros for all their picks.
    EXPECT_EQ(prizes.leastPoints(), 20);
}

TEST(World, EveryDestinationIsFairAndLively) {
    const std::vector<SimulationResult> results = simulate(WORLD, 150'000, 1);
    ASSERT_EQ(results.size(), 6u);
    for (const SimulationResult& result : results) {
        SCOPED_TRACE(result.destination);
        // Accepts a payback from 0.90 to 0.97.
        EXPECT_NEAR(result.payback, 0.935, 0.035);
        EXPECT_NEAR(result.hitRate, 0.45, 0.15);
        // The reciprocal turns a rate into the spins between two events, here 50 to 90. A rate of
        // zero gives infinity and fails.
        EXPECT_NEAR(1 / result.bonusRate, 70, 20);
        EXPECT_NEAR(1 / result.freeSpinsRate, 70, 20);
    }
}

TEST(World, AFaultIsReportedWithItsFile) {
    // Each case replaces the first place where the sound text occurs, so that text must be in the
    // file: if it were not, replace would throw and the test would fail. An empty replacement
    // removes the text.
    const struct {
        std::string file;
        std::string sound;
        std::string faulty;
        std::string message;
    } cases[] = {
        {"paylines.json", "22222", "22242", "five digits"},
        {"economy.json", "0.25", "0.22", "multiples of 0.05"},
        {"levels.json", "\"maxBet\": 2,", "\"maxBet\": 7,", "maxBet of level 1"},
        {"badges.json", "\"quota\"", "\"quote\"", "quota"},
        {"shop.json", "\"id\": 2,", "\"id\": 1,", "used twice"},
        {"bonusgame.json", "\"picks\": 3", "\"picks\": 6", "1 to 5 picks"},
        {"friends.json", "{", "", "parse error"},
        {"destinations/paris.json", " H1 ", " H6 ", "\"H6\" is no symbol"},
        {"destinations/paris.json", " B ", " B B ", "can show at once"},
        {"destinations/rio.json", "\"lines\": 20", "\"lines\": 31", "lines must be"},
    };
    for (const auto& [file, sound, faulty, message] : cases) {
        // A fresh copy for each case keeps the faults from adding up.
        const TemporaryFolder folder;
        std::filesystem::copy(WORLD, folder.path(), std::filesystem::copy_options::recursive);
        std::string text = readFile(folder.path() / file).value();
        std::ofstream(folder.path() / file) << text.replace(text.find(sound), sound.size(), faulty);
        EXPECT_THAT([&] { World::load(folder.path()); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(message))));
    }
}

TEST(World, IsReadOnceForServersAfterOneAnotherUntilAFileChanges) {
    const TemporaryFolder folder;
    std::filesystem::copy(WORLD, folder.path(), std::filesystem::copy_options::recursive);
    WorldCache worlds;
    const std::shared_ptr<const World> first = worlds.read(folder.path());
    // Equal pointers mean that the same world was handed out again.
    EXPECT_EQ(worlds.read(folder.path()), first);

    const std::filesystem::path economy = folder.path() / "economy.json";
    std::string text = readFile(economy).value();
    const std::string start = "\"startCoins\": ";
    // A 1 in front of the digits makes the number larger whatever it was: 500 would become 1500.
    text.insert(text.find(start) + start.size(), "1");
    std::ofstream(economy) << text;
    const std::shared_ptr<const World> changed = worlds.read(folder.path());
    EXPECT_NE(changed, first);
    EXPECT_GT(changed->economy.startCoins, first->economy.startCoins);

    // A rewrite of the same size, given the same time of change, as one within the clock's resolution would have.
    const auto written = std::filesystem::last_write_time(economy);
    const auto startCoins = text.find(start) + start.size();
    // Swaps the digit inserted above for another, so the value changes but the length does not.
    text[startCoins] = text[startCoins] == '1' ? '2' : '1';
    std::ofstream(economy) << text;
    // With size and time as before, only the content can tell the cache that the file has changed.
    std::filesystem::last_write_time(economy, written);
    EXPECT_NE(worlds.read(folder.path())->economy.startCoins, changed->economy.startCoins);

    // A world that no longer parses must be reported, and not hidden behind the one read before.
    std::ofstream(economy) << "{";
    EXPECT_THAT([&] { worlds.read(folder.path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("economy.json")));
}

TEST(World, IsReadWhileFilesOfItsFolderVanish) {
    const TemporaryFolder folder;
    std::filesystem::copy(WORLD, folder.path(), std::filesystem::copy_options::recursive);
    // Many files, so that the scan lists some that are gone by the time it looks at them.
    constexpr int FILES = 3000;
    const std::filesystem::path notes = folder.path() / "notes";
    std::filesystem::create_directory(notes);
    for (int file = 0; file < FILES; ++file) std::ofstream(notes / std::to_string(file)) << "note";
    WorldCache worlds;
    // Declared before the thread that sets it, as are the folder and the cache, so all of them
    // outlive it.
    std::atomic<bool> done = false;
    std::jthread remover([&] {
        for (int file = FILES - 1; file >= 0; --file) std::filesystem::remove(notes / std::to_string(file));
        done = true;
    });
    int scans = 0;
    while (!done) {
        ++scans;
        EXPECT_NO_THROW(worlds.read(folder.path()));
    }
    // Fails if the files were gone before the first scan, when the test would have shown nothing.
    EXPECT_GT(scans, 0);
}

} // namespace
} // namespace vevizir::server
