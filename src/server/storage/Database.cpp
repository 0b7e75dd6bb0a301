#include "server/storage/Database.h"

#include "server/storage/Disk.h"
#include "server/storage/OpenFailure.h"
#include "server/storage/PlayerRecord.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <sqlite3.h>

#include <iterator>

namespace vevizir::server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000; // another copy of the game may be using the same file
constexpr int SESSIONS_PER_PLAYER = 8;

// The schema's version is that of the last step that it has taken. The first step makes it in an empty file; each
// later one brings a file of the version before it up to date.
constexpr const char* SCHEMA_STEPS[] = {
    R"(
    CREATE TABLE players (id INTEGER PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, xp REAL NOT NULL,
                          record TEXT NOT NULL);
    CREATE TABLE sessions (id INTEGER PRIMARY KEY, cookie_hash TEXT NOT NULL UNIQUE,
                           player INTEGER NOT NULL REFERENCES players, authenticity_hash TEXT NOT NULL);
    CREATE TABLE receipts (payment_id TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players,
                           package INTEGER NOT NULL, time INTEGER NOT NULL);
    CREATE TABLE feedback (player INTEGER NOT NULL REFERENCES players, message TEXT NOT NULL, time INTEGER NOT NULL);
    CREATE TABLE ids (last INTEGER NOT NULL);
    INSERT INTO ids VALUES (0);
    )",
    // The most travelled players are read from the top of this, and not by sorting them all.
    "CREATE INDEX players_by_xp ON players (xp DESC)",
};
constexpr int SCHEMA_VERSION = std::size(SCHEMA_STEPS);

template <typename... Values>
SQLite::Statement prepare(SQLite::Database& sql, const char* statement, const Values&... values) {
    SQLite::Statement prepared(sql, statement);
    SQLite::bind(prepared, values...);
    return prepared;
}

} // namespace

// Failures are caught in the body, while the connection is still open to say why.
Database::Database(const std::filesystem::path& file, const Disk* disk) {
    try {
        _sql = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                  BUSY_TIMEOUT_MS, disk ? disk->vfs() : "");
        // SQLite opens a file that it may read but not write for reading alone, and would say so only at the first
        // write, after the server has started.
        if (sqlite3_db_readonly(_sql->getHandle(), "main") == 1)
            throw SQLite::Exception("attempt to write a readonly database", SQLITE_READONLY);
        // A commit is on the disk before its request is answered, so not even a power cut takes back a win.
        _sql->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        transaction([&] {
            const int version = _sql->execAndGet("PRAGMA user_version").getInt();
            if (version > SCHEMA_VERSION) throw std::runtime_error("it was written by a newer version of the game");
            for (int step = version; step < SCHEMA_VERSION; ++step) _sql->exec(SCHEMA_STEPS[step]);
            if (version < SCHEMA_VERSION) _sql->exec("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION));
        });
    } catch (const std::exception& failure) {
        throw explainOpenFailure(file, failure, _sql ? _sql->getHandle() : nullptr);
    }
}

Database::~Database() = default;

void Database::transaction(const std::function<void()>& work) {
    SQLite::Transaction transaction(*_sql, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

int Database::addPlayer(const std::string& tokenHash, const Player& player) {
    prepare(*_sql, "INSERT INTO players (token_hash, xp, record) VALUES (?, ?, ?)", tokenHash, player.xp.value(),
            toRecord(player))
        .exec();
    return static_cast<int>(_sql->getLastInsertRowid());
}

std::optional<int> Database::findPlayer(const std::string& tokenHash) {
    auto query = prepare(*_sql, "SELECT id FROM players WHERE token_hash = ?", tokenHash);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt();
}

Player Database::loadPlayer(int id) {
    auto query = prepare(*_sql, "SELECT record FROM players WHERE id = ?", id);
    if (!query.executeStep()) throw std::runtime_error("there is no such player");
    return fromRecord(id, query.getColumn(0).getString());
}

void Database::savePlayer(const Player& player) {
    // The last condition spares a mere read the wait for the disk.
    prepare(*_sql, "UPDATE players SET xp = ?1, record = ?2 WHERE id = ?3 AND record <> ?2", player.xp.value(),
            toRecord(player), player.id)
        .exec();
}

std::vector<Player> Database::mostTravelledPlayers(int count) {
    // Of equals, the one who came first; both orders are those of the index, so only `count` players are read. Of
    // each, only what a ranking shows is parsed, and not the rest of the record, which is most of it. A member that an
    // older record lacks is null here, and the merge patch leaves it out, so that it keeps its default.
    auto query =
        prepare(*_sql,
                "SELECT id, json_patch('{}', json_object('guest', record -> '$.guest', 'xp', record -> '$.xp', "
                "'coins', record -> '$.coins', 'flyer', record -> '$.flyer', "
                "'lastBigWin', record -> '$.lastBigWin', 'lastBigWinAt', record -> '$.lastBigWinAt')) "
                "FROM players ORDER BY xp DESC, id LIMIT ?",
                count);
    std::vector<Player> players;
    while (query.executeStep())
        players.push_back(fromRecord(query.getColumn(0).getInt(), query.getColumn(1).getString()));
    return players;
}

void Database::addSession(const std::string& cookieHash, const Session& session) {
    prepare(*_sql, "INSERT INTO sessions (cookie_hash, player, authenticity_hash) VALUES (?, ?, ?)", cookieHash,
            session.playerId, session.authenticityHash)
        .exec();
    prepare(*_sql,
            "DELETE FROM sessions WHERE player = ?1 AND id NOT IN "
            "(SELECT id FROM sessions WHERE player = ?1 ORDER BY id DESC LIMIT ?2)",
            session.playerId, SESSIONS_PER_PLAYER)
        .exec();
}

std::optional<Session> Database::findSession(const std::string& cookieHash) {
    auto query = prepare(*_sql, "SELECT player, authenticity_hash FROM sessions WHERE cookie_hash = ?", cookieHash);
    if (!query.executeStep()) return std::nullopt;
    return Session{query.getColumn(0).getInt(), query.getColumn(1).getString()};
}

bool Database::addReceipt(const std::string& paymentId, int playerId, int packageId, Time now) {
    auto insert =
        prepare(*_sql, "INSERT OR IGNORE INTO receipts VALUES (?, ?, ?, ?)", paymentId, playerId, packageId, now);
    return insert.exec() > 0;
}

std::vector<std::string> Database::paymentsOf(int playerId) {
    auto query = prepare(*_sql, "SELECT payment_id FROM receipts WHERE player = ? ORDER BY time, rowid", playerId);
    std::vector<std::string> payments;
    while (query.executeStep()) payments.push_back(query.getColumn(0).getString());
    return payments;
}

void Database::addFeedback(int playerId, const std::string& message, Time now) {
    prepare(*_sql, "INSERT INTO feedback VALUES (?, ?, ?)", playerId, message, now).exec();
}

int Database::newId() {
    _sql->exec("UPDATE ids SET last = last + 1");
    return _sql->execAndGet("SELECT last FROM ids").getInt();
}

} // namespace vevizir::server
