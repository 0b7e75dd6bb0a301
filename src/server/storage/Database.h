#pragma once

#include "server/rules/Player.h"

#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

namespace vevizir::server {

class Disk;

struct Session {
    int playerId = 0;
    std::string authenticityHash;
};

// The server's state, in one SQLite file. It is given hashes only, never a token. Not for two threads at once.
class Database {
public:
    // Opened on `disk`, which outlives it, or on the system's VFS when it is null.
    Database(const std::filesystem::path& file, const Disk* disk);
    ~Database();

    // Commits what `work` did, or nothing of it if it throws.
    void transaction(const std::function<void()>& work);

    int addPlayer(const std::string& tokenHash, const Player& player);
    std::optional<int> findPlayer(const std::string& tokenHash);
    Player loadPlayer(int id);
    void savePlayer(const Player& player);
    // Of each, only what a ranking shows: whether a guest, the experience, coins, frequent-flyer status and last big
    // win; the rest is as a new player's.
    std::vector<Player> mostTravelledPlayers(int count);

    // A player's oldest logins lapse as new ones are made.
    void addSession(const std::string& cookieHash, const Session& session);
    std::optional<Session> findSession(const std::string& cookieHash);

    // Answers false for a payment that is on record already.
    bool addReceipt(const std::string& paymentId, int playerId, int packageId, Time now);
    std::vector<std::string> paymentsOf(int playerId);
    void addFeedback(int playerId, const std::string& message, Time now);
    int newId();

private:
    std::unique_ptr<SQLite::Database> _sql;
};

} // namespace vevizir::server
