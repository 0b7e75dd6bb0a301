#include "server/storage/Database.h"
#include "support/TemporaryFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

namespace vevizir::server {
namespace {

using namespace testing;

// A file as the game's first versions left it: without the index of the rankings.
std::filesystem::path fileOfTheFirstVersion(const std::filesystem::path& folder, const std::vector<double>& xps) {
    const std::filesystem::path file = folder / "server.sqlite";
    {
        Database database(file, nullptr);
        for (std::size_t player = 0; player < xps.size(); ++player)
            database.addPlayer("token " + std::to_string(player), {.xp = Amount::of(xps[player])});
    }
    SQLite::Database sql(file.string(), SQLite::OPEN_READWRITE);
    sql.exec("DROP INDEX IF EXISTS players_by_xp; PRAGMA user_version = 1");
    return file;
}

TEST(Database, AFileOfAnEarlierVersionGainsTheIndexOfTheRankingsAndKeepsItsPlayers) {
    const TemporaryFolder data;
    const std::filesystem::path file = fileOfTheFirstVersion(data.path(), {5, 9, 5, 1, 5});
    Database database(file, nullptr);

    std::vector<std::pair<int, double>> top;
    for (const Player& player : database.mostTravelledPlayers(4)) top.emplace_back(player.id, player.xp.value());
    EXPECT_THAT(top, ElementsAre(Pair(2, 9), Pair(1, 5), Pair(3, 5), Pair(5, 5))) << "equals in the order they came";

    const SQLite::Database sql(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement plan(sql, "EXPLAIN QUERY PLAN SELECT id, record FROM players ORDER BY xp DESC, id LIMIT 4");
    std::string steps;
    while (plan.executeStep()) steps += plan.getColumn(3).getString() + '\n';
    EXPECT_EQ(steps, "SCAN players USING INDEX players_by_xp\n");
}

TEST(Database, AFileOfANewerVersionIsNeitherChangedNorCalledDamaged) {
    const TemporaryFolder data;
    const std::filesystem::path file = fileOfTheFirstVersion(data.path(), {1});
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 1000");
    EXPECT_THAT([&] { Database(file, nullptr); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("written by a newer version of the game"), Not(HasSubstr("aside")))));
    EXPECT_EQ(SQLite::Database(file.string()).execAndGet("PRAGMA user_version").getInt(), 1000);
}

} // namespace
} // namespace vevizir::server
