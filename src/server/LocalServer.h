#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vevizir::server {

class AssetVersions;
class WorldCache;
class Disk;

struct ServerOptions {
    std::filesystem::path dataFolder;  // the database and the store's key; made if it is missing
    std::filesystem::path shareFolder; // holds world/ and assets/
    std::string host = "127.0.0.1";
    int port = 0;                      // 0 takes a free one
    std::optional<std::uint64_t> seed; // makes the reels and the friends repeatable; secrets stay random
    // The date. Called on the server's threads.
    std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };
    bool recordRequests = false; // keeps what requests() returns
    // Through which the database changes its file; null for the system's. Its host owns it, and it outlives the server.
    const Disk* disk = nullptr;
    // Shared with the other servers that whoever starts them hands the same to; without them, a server reads its world
    // and works out the versions of its files for itself.
    std::shared_ptr<WorldCache> worlds;
    std::shared_ptr<AssetVersions> assetVersions;
};

// For each reel, the place on its strip that comes to rest in the middle row.
using Stops = std::array<int, 5>;

// What a spin on all lines without a booster gives, and nothing besides. A big win pays more than twice the total bet
// and a mega win more than four times.
enum class Outcome { NoWin, SmallWin, BigWin, MegaWin, FiveInARow, Bonus, Scatter };

struct PlayerSummary {
    std::int64_t id = 0;
    double coins = 0;
    double tokens = 0;
    double xp = 0;
    int level = 0;
    std::string frequentFlyerStatus;
    double miles = 0;                  // of the running frequent-flyer period
    int destination = 0;               // the one opened last, or 0
    int freeSpins = 0;                 // left at that destination
    std::vector<std::string> payments; // the order ids of the store's receipts that were credited, in order
};

// What is not set stays as it is. Nothing is paid for a level or a status reached this way.
struct PlayerChange {
    std::optional<double> coins;
    std::optional<double> tokens;
    std::optional<int> level;                       // sets the experience to the start of that level
    std::optional<double> xp;                       // the level follows it
    std::optional<std::string> frequentFlyerStatus; // starts a new period
    std::optional<double> miles;                    // the next spin upgrades the status if they are enough
    std::optional<bool> firstTimer;
    bool oneSpinBeforeLevelUp = false;
    bool oneSpinBeforeUpgrade = false;
};

enum class GiftKind { Coins, Booster };

struct Promotion {
    std::string title;
    int coins = 0;
    int tokens = 0;
    int miles = 0;
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> parameters; // of the query and the form; secrets read "*"
    bool refused = false;
};

// The game server, serving HTTP on its own threads for as long as the object lives. The constructor throws
// std::runtime_error when the world is faulty, the database cannot be opened or the port is taken.
class LocalServer {
public:
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    int port() const;
    std::string origin() const; // "http://127.0.0.1:PORT"
    std::string configUrl() const;

    // The rest is for the driver and for tests, and cannot be reached over HTTP. "The player" is the one who logged in
    // last; before any login these calls throw std::runtime_error.

    // Queues the stops of a coming spin. An outcome is looked up at the destination where that spin is made.
    void forceNextSpin(const Stops& stops);
    void forceNextSpin(Outcome outcome);
    Stops findStops(int destination, Outcome outcome) const;

    PlayerSummary player() const;
    void changePlayer(const PlayerChange& change);

    // These two arrive with the next read of the player's data, that is at the next launch.
    void sendGift(GiftKind kind, bool fromFriend = true);
    void offerPromotion(const Promotion& promotion);

    std::vector<ReceivedRequest> requests() const;
    void forgetRequests();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace vevizir::server
