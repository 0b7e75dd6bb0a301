/*
 * Checks what Database does on opening a file of an older or a newer version. The helper writes
 * players through Database itself, then takes the file back to version 1 with plain SQL. One test
 * opens that file and looks at the ranking and at how SQLite finds it; the other raises the
 * version to 1000 and expects a refusal.
 */
#include "server/storage/Database.h"
#include "support/TemporaryFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

namespace vevizir::server {
namespace {

using namespace testing;

// A file as the game's first versions left it: without the index of the rankings. Each player has coins a hundred
// times the experience; the record of the third, as an older one might, has no coins.
std::filesystem::path fileOfTheFirstVersion(const std::filesystem::path& folder, const std::vector<double>& xps) {
    const std::filesystem::path file = folder / "server.sqlite";
    {
        // The block closes this connection before the plain SQL below opens the file and alters
        // its schema.
        Database database(file, nullptr);
        database.transaction([&] {
            for (std::size_t player = 0; player < xps.size(); ++player) {
                const double xp = xps[player];
                database.addPlayer("token " + std::to_string(player),
                                   {.guest = false, .coins = Amount::of(100 * xp), .xp = Amount::of(xp)});
            }
        });
    }
    SQLite::Database sql(file.string(), SQLite::OPEN_READWRITE);
    sql.exec("DROP INDEX IF EXISTS players_by_xp; PRAGMA user_version = 1");
    // Changes nothing when the file has fewer than three players, as in the test of the newer
    // version.
    sql.exec("UPDATE players SET record = json_remove(record, '$.coins') WHERE id = 3");
    return file;
}

TEST(Database, AFileOfAnEarlierVersionGainsTheIndexOfTheRankingsAndKeepsItsPlayers) {
    const TemporaryFolder data;
    const std::filesystem::path file = fileOfTheFirstVersion(data.path(), {5, 9, 5, 1, 5});
    Database database(file, nullptr);

    std::vector<std::tuple<int, double, double, bool>> top;
    for (const Player& player : database.mostTravelledPlayers(4))
        top.emplace_back(player.id, player.xp.value(), player.coins.value(), player.guest);
    // Of the experiences 5, 9, 5, 1, 5, player 2 leads with 9, players 1, 3 and 5 tie and follow
    // by id, and player 4 falls outside the limit. Player 3 reads as 0 coins because its record
    // has none.
    EXPECT_THAT(top, ElementsAre(FieldsAre(2, 9, 900, false), FieldsAre(1, 5, 500, false), FieldsAre(3, 5, 0, false),
                                 FieldsAre(5, 5, 500, false)))
        << "equals in the order they came";

    const SQLite::Database sql(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement plan(sql, "EXPLAIN QUERY PLAN SELECT id, record FROM players ORDER BY xp DESC, id LIMIT 4");
    std::string steps;
    while (plan.executeStep()) steps += plan.getColumn(3).getString() + '\n';
    // A single step means that the index alone gives the order, ties included; a sort would add a
    // step with a temporary B-tree.
    EXPECT_EQ(steps, "SCAN players USING INDEX players_by_xp\n");
}

TEST(Database, AFileOfANewerVersionIsNeitherChangedNorCalledDamaged) {
    const TemporaryFolder data;
    const std::filesystem::path file = fileOfTheFirstVersion(data.path(), {1});
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 1000");
    EXPECT_THAT([&] { Database(file, nullptr); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("written by a newer version of the game"), Not(HasSubstr("aside")))));
    // SQLiteCpp opens read-only by default and fails on a missing file, so this also shows that
    // the file is still in its place.
    EXPECT_EQ(SQLite::Database(file.string()).execAndGet("PRAGMA user_version").getInt(), 1000);
}

} // namespace
} // namespace vevizir::server
