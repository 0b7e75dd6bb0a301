#pragma once

#include "server/base/Amount.h"
#include "server/world/Machine.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vevizir::server {

class Disk;

// What a booster does to the spin that it is used on.
struct BoosterType {
    std::string type;  // as the client knows it
    std::string name;  // shown under a souvenir
    std::string label; // shown in the bar beside the slot
    int winFactor = 1;
    int freeSpins = 0;
    int tokensPerUse = 0;
};

// A souvenir. Buying it brings one booster of its type.
struct Item {
    int id = 0;
    int destination = 0; // 0 for the item behind a gifted booster, which belongs to no collection
    int number = 0;      // its place in the collection, from 1
    std::string souvenir;
    BoosterType booster;
    int tokens = 0;
};

struct Destination {
    int id = 0;
    std::string folder; // names its files
    std::string name;
    std::string buttonClass;
    bool comingSoon = false; // then nothing below is filled
    bool newRelease = false;
    int requiredLevel = 0;
    Amount welcomeCoins;
    int welcomeTokens = 0;
    Amount starsPrize;
    Amount collectionCoins;
    std::vector<int> collectionBoosters; // item ids
    std::string bonusGameType;
    Machine machine;
};

struct Level {
    int index = 0;
    Amount minXp;
    Amount maxXp;
    Amount maxBet;
    Amount defaultBet;
    Amount bonus; // paid on reaching it
    Amount dailyBonus;
};

// A frequent-flyer status.
struct Programme {
    std::string status;
    Amount requiredMiles;
    int requiredDays = 0;
    double dailyBonusFactor = 0;
    int souvenirDiscountPercent = 0;
    double packageMultiplier = 1;
};

// What a badge counts.
enum class Feat {
    Spins,
    Level,
    Miles,
    BigWins,
    MegaWins,
    FivesInARow,
    BonusGames,
    FreeSpinWins,
    Destinations,
    Collections,
    Gifts,
    Invitations
};

// As the world's files and the wire name them, in the order of Feat.
constexpr std::array<std::string_view, 12> FEAT_NAMES{"spins",        "level",         "miles",      "big_win",
                                                      "mega_win",     "five_in_a_row", "bonus_game", "free_spins",
                                                      "destinations", "collection",    "gifts",      "invitations"};

constexpr std::string_view nameOf(Feat feat) {
    return FEAT_NAMES.at(static_cast<std::size_t>(feat));
}

struct Badge {
    int id = 0;
    std::string picture;
    std::string title;
    std::string description;
    Feat feat = Feat::Spins;
    int level = 0;
    int quota = 0;
};

// Coins or tokens sold through the store, in the shop's lists or as a sale.
struct Package {
    int id = 0;
    std::string title;
    std::string description;
    std::string currency; // "coins" or "tokens"
    double price = 0;
    int amount = 0;
    int free = 0;
    std::string saleArt; // empty unless it is a sale

    bool isSale() const { return !saleArt.empty(); }
};

struct Shop {
    std::vector<Package> packages;
    std::vector<Package> dailySales; // one a day, in turn
    Package welcomeSale;
    Package levelUpSale;
};

struct Reward {
    int id = 0;
    std::string title;
    int coins = 0;
    int tokens = 0;
    int miles = 0;
    int fromLevel = 0;
};

struct Economy {
    Amount startCoins;
    int startTokens = 0;
    std::vector<Amount> betAmounts;
    std::vector<double> dayMultipliers; // of the daily bonus, by days in a row; the last one stays
    double pageLikedMultiplier = 0;
    Amount giftCoins;
    std::string giftBooster;
    std::vector<Reward> promotions; // each is paid once, at the first launch from its level on
    Reward sharingReward;           // for telling friends of a new level, once a level
};

struct Friend {
    std::string id;
    std::string name;
    bool installed = false;
    int portrait = 0;
    Amount xp; // on the day the player joined
};

struct BonusLevel {
    int symbols = 0;
    int picks = 0;
    int blanks = 0;
};

// The arithmetic by which a bonus game's result shows that it comes from the client.
struct BonusCheck {
    int wdFactor = 0;
    int wdOffset = 0;
    int xwFactor = 0;
    int xwOffset = 0;
    int tw = 0;
    std::string p;
};

struct BonusRules {
    std::vector<BonusLevel> levels;
    BonusCheck check;
};

// Everything that is the same for all players. The find functions answer nullptr for what does not exist.
struct World {
    std::vector<Destination> destinations;
    std::vector<Item> items;
    std::vector<Level> levels;
    std::vector<Programme> programmes;
    std::vector<Badge> badges;
    std::vector<Friend> friends;
    std::string socialPlayerName;
    Shop shop;
    Economy economy;
    BonusRules bonusGame;

    static constexpr int GIFT_ITEM_ID = 1;

    // Reads and checks the files of `folder`, through the disk given or the system's when it is null; throws
    // std::runtime_error naming the file and the fault, a ReadError when the system fails to read one.
    static World load(const std::filesystem::path& folder, const Disk* disk = nullptr);

    const Destination* findDestination(int id) const;
    const Item* findItem(int id) const;
    const Package* findPackage(int id) const;
    const Friend* findFriend(std::string_view id) const;
    int numberOf(const Friend& person) const; // stands in for a player id, and is none of a real player
    const Level& levelAt(Amount xp) const;
    const Level& levelAfter(const Level& level) const; // the last level follows itself
};

// The world last read, for servers that are started one after another (each game of a test makes one) and are handed
// the same cache. It is known by a digest of every file of its folder, so that any change, even one that keeps a
// file's size and time of change, is read. Safe on any thread.
class WorldCache {
public:
    // Throws as World::load does.
    std::shared_ptr<const World> read(const std::filesystem::path& folder, const Disk* disk = nullptr);

private:
    std::mutex _mutex;
    std::filesystem::path _place;
    std::string _digest;
    std::shared_ptr<const World> _world;
};

} // namespace vevizir::server
