/*
 * Runs the server as a separate program and checks from outside that balances survive its sudden
 * death and that bad options are refused. Random players act through a client, and each reckons
 * its balance from the credits and debits in the answers. The server is killed and started again
 * over the same data folder while the players, with their accounts and order ids, live on in the
 * test. An audit at the start of the next life then shows whether the folder kept everything. The
 * remaining tests cover a taken port and the parsing of numbers.
 */
#include "server/ServerProgram.h"
#include "server/ServerTest.h"
#include "server/base/Random.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <set>
#include <thread>

namespace vevizir::server {
namespace {

// A running vevizir-server, which is killed without warning at the end.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& dataFolder, int seed) {
        // The shell prints its own process id and then becomes the server through exec, which
        // keeps that id. Without exec the kill could hit the shell and leave the server running.
        const std::string command = "echo $$; exec '" SERVER_PROGRAM "' --data-dir '" + dataFolder.string() +
                                    "' --seed " + std::to_string(seed);
        _output = popen(command.c_str(), "r");
        char url[128] = {};
        // The id comes from the shell and the next word from the server itself, so the constructor
        // returns only once the server has announced its address.
        if (!_output || std::fscanf(_output, "%d %127s", &_process, url) != 2)
            throw std::runtime_error("the server did not start");
        configUrl = url;
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() {
        // The kill comes first because pclose waits for the process to end. That wait also means
        // the old server is gone before the next one opens the same folder.
        kill(_process, SIGKILL);
        pclose(_output);
    }

    std::string configUrl;

private:
    std::FILE* _output;
    pid_t _process = 0;
};

// Plays at random and keeps its own account, from the credits and debits that the answers name.
class Bookkeeper {
public:
    Bookkeeper(const std::string& configUrl, std::filesystem::path dataFolder, int seed)
        : client(configUrl), _dataFolder(std::move(dataFolder)), _random(seed) {
        client.logIn("createGuestDataUrl");
        // The balance is read before the first journey, since travel adds the destination's bonus
        // itself.
        Json user = client.user();
        _coins = user["coins"];
        _tokens = user["tokens"];
        travel(1);
    }

    void act() {
        // Three of the 25 numbers have an action of their own and the other 22 spin.
        switch (_random.below(25)) {
        case 0: return travel(1 + _random.below(3));
        case 1: return buyPackage();
        case 2: return buySouvenir();
        default: return spin();
        }
    }

    void audit() {
        // Asking for the user's data can itself bring a daily bonus or a promotion, so both enter
        // the account before the balances are compared.
        Json answer = client.get("userDataUrl");
        _coins += answer["UserData"]["dailyBonus"]["totalDailyBonus"].get<double>(); // if midnight has passed
        if (answer.contains("Promotion")) add(answer["Promotion"]["bonusCoins"], answer["Promotion"]["bonusTokes"]);
        EXPECT_EQ(answer["UserData"]["coins"], _coins);
        EXPECT_EQ(answer["UserData"]["tokens"], _tokens);
    }

    Client client;

private:
    void add(double coins, double tokens) {
        _coins += coins;
        _tokens += tokens;
    }

    void travel(int destination) {
        Json answer = client.open(destination);
        // A refused journey leaves the account and the count of free spins as they were.
        if (answer.contains("error")) return;
        add(answer["DestinationData"]["BonusCoins"], answer["DestinationData"]["BonusTokens"]);
        // Free spins are asked for by destination. With the last place's count, spin could take a
        // paid spin for a free one and miss its cost.
        _freeSpins = client.get("reelDataUrl", {{"did", std::to_string(destination)}})["freeSpins"];
    }

    // Order ids repeat now and then, also across restarts.
    void buyPackage() {
        const int order = _random.below(12);
        // The order number alone settles the package, so a repeated order always names the same
        // one: 4 is always coins, 7 always tokens.
        const bool ofCoins = order % 2 == 0;
        client.post("currencyAmountUpdateUrl",
                    receiptFor(ofCoins ? 101 : 102, client.accessToken + std::to_string(order), _dataFolder));
        // Only the first use of an order number is credited. The set belongs to the player and not
        // to the server, so an order repeated after a restart must still bring nothing.
        if (_orders.insert(order).second) add(ofCoins ? 4000 : 0, ofCoins ? 0 : 100);
    }

    void buySouvenir() {
        const Json item = client.get("giftShopInventoryDataUrl")["InventoryData"][_random.below(5)];
        Json answer =
            client.post("collectionBuyRequestUrl", {{"item_ids", item["id"].dump()}, {"currency_type", "tokens"}});
        if (!answer.contains("error")) add(answer["collectionCoinsPrize"], -item["priceInTokens"].get<double>());
    }

    void spin() {
        const bool isFree = _freeSpins > 0;
        // A paid bet is 0.25, 0.5, 1 or 2, while a free spin is reckoned at 0.25.
        const double bet = isFree ? 0.25 : 0.25 * (1 << _random.below(4));
        const bool doubled = !isFree && _tokens > 0 && _random.percentChance(10);
        Form query{{"amount_bet", Json(bet).dump()}};
        if (doubled) query = with(query, {{"shopping_item_id", "101"}, {"currency_type", "tokens"}});

        Json result = client.spin(query);
        // A paid spin costs nine times its bet: with a bet of 0.5 and a win of 6, the coins change
        // by 6 - 4.5 = 1.5. A doubled spin also takes one token.
        add(result["coinsWon"].get<double>() - (isFree ? 0 : 9 * bet), doubled ? -1 : 0);
        if (result.contains("newLevelData")) add(result["newLevelData"]["levelUpBonus"], 0);
        ASSERT_EQ(result["coins"], _coins);
        ASSERT_EQ(result["tokens"], _tokens);
        // The coins in the answer do not include this prize, so it is added after the comparison
        // and is checked by the next one.
        add(result["slotStars"]["slotStarsPrize"], 0);
        _freeSpins = result["freeSpins"];
        if (result.contains("bonusGameData")) {
            // The 40 reported here and the 40 credited below must stay equal. At a bet of 0.25
            // they bring 10 coins.
            client.get("postBonusGameResultsUrl", bonusReport(result, 40));
            add(40 * bet, 0);
        }
    }

    std::filesystem::path _dataFolder;
    Random _random;
    double _coins = 0;
    double _tokens = 0;
    int _freeSpins = 0;
    std::set<int> _orders;
};

TEST(Program, NoBalanceStraysWhileTheServerIsKilledAndRestarted) {
    const TemporaryFolder data;
    receiptFor(1, "", data.path()); // makes the store's key before several threads want it
    // All players are made before a thread starts, since growing the vector would move those that
    // the threads refer to.
    std::vector<Bookkeeper> players;
    for (int life = 0; life < 6; ++life) {
        const ServerProcess server(data.path(), life);
        while (players.size() < 4) players.emplace_back(server.configUrl, data.path(), players.size());

        // Declared after the server, so the threads are joined before it is killed. Whatever the
        // players have counted by then must be found in the folder by the next life.
        std::vector<std::jthread> playing;
        for (Bookkeeper& player : players) {
            playing.emplace_back([&] {
                // Each life has its own address, so the player connects anew. The audit comes
                // before any turn, so that a difference points to the restart.
                player.client.connect(server.configUrl);
                player.audit();
                for (int turn = 0; turn < 120 && !HasFailure(); ++turn) player.act();
            });
        }
    }
}

TEST(Program, ATakenPortIsAnError) {
    const TemporaryFolder data;
    // Stays alive through the second start, as it is what holds the port.
    const LocalServer first({.dataFolder = data.path(), .shareFolder = SHARE_FOLDER});
    EXPECT_THROW(LocalServer({.dataFolder = data.path(), .shareFolder = SHARE_FOLDER, .port = first.port()}),
                 std::runtime_error);
}

// Numbers are read as the game reads its own: the whole text, in decimal, and within the option's bounds. A port read
// in octal or hexadecimal would listen elsewhere than the user meant, and a negative seed would wrap.
TEST(Program, TakesOnlyPlainDecimalNumbers) {
    const TemporaryFolder data;
    // Each port is 0 as the parser's own rules read it, so that a server which starts anyway takes a free one.
    const std::pair<std::string, std::string> refused[] = {{"--port", "0x0"},
                                                           {"--port", "+0"},
                                                           {"--port", " 0"},
                                                           {"--port", "0 "},
                                                           {"--port", "0e0"},
                                                           {"--port", "0.5"},
                                                           {"--port", "65536"},
                                                           {"--port", "-1"},
                                                           {"--seed", "0x10"},
                                                           {"--seed", "-1"},
                                                           {"--seed", " 7"},
                                                           {"--seed", "7.5"},
                                                           {"--seed", "18446744073709551616"}};
    for (const auto& [option, value] : refused) {
        // Both folders are given properly, which leaves the option under test as the reason to
        // refuse. The message must repeat the value as it was typed, spaces included.
        const Ended ended = runServerProgram({"--data-dir", data.path(), "--share-dir", SHARE_FOLDER, option, value});
        EXPECT_NE(ended.status, 0) << option << ' ' << value;
        EXPECT_THAT(ended.output, testing::HasSubstr(option + ": " + value + " is not a whole number"));
    }
}

} // namespace
} // namespace vevizir::server
