#pragma once

#include "server/base/Calendar.h"
#include "server/base/Random.h"
#include "server/world/World.h"

#include <functional>
#include <map>
#include <set>

namespace vevizir::server {

struct Bet {
    int lines = 0;
    Amount perLine;

    Amount total() const { return perLine * lines; }
};

struct Stars {
    bool bigWin = false;
    bool megaWin = false;
    bool fiveInARow = false;
    bool scatter = false;
    bool bonusGame = false;

    bool complete() const { return bigWin && megaWin && fiveInARow && scatter && bonusGame; }
};

struct FreeSpinSeries {
    int left = 0;
    int played = 0;
    Amount won;
    Bet bet; // that of the spin which began it
};

// What a player has at one destination. It exists from the first visit on.
struct Stay {
    Stars stars;
    FreeSpinSeries freeSpins;
};

struct OwnedBooster {
    int id = 0;
    int itemId = 0;
    Time receivedAt = 0;
    Time usedAt = 0; // 0 while unused
    bool collected = true;
};

// A gift that waits to be collected: coins, or a booster that is not collected yet.
struct FreeGift {
    int id = 0;
    std::string sender; // a friend's id; empty for the game itself
    Time sentAt = 0;
    Amount coins;
    int boosterId = 0;
};

// A bonus game whose result has not come in yet.
struct OpenBonusGame {
    std::string codeHash; // empty when there is none
    Amount betPerLine;
    int mostPoints = 0;
    Amount starsPrize; // of the spin that won the game, until the client has added it to its own balance
};

struct FrequentFlyer {
    int programme = 0; // place in the world's list
    Time periodStart = 0;
    Amount miles;
};

// The friends whom the player has gifted and invited on one day.
struct SocialDay {
    Day day = 0;
    std::set<std::string> gifted;
    std::set<std::string> invited;
};

struct Player {
    int id = 0;
    bool guest = true;
    Time joinedAt = 0;
    bool firstTimer = true;

    Amount coins;
    std::int64_t tokens = 0;
    Amount xp;
    FrequentFlyer flyer;

    int destination = 0; // the one opened last
    std::map<int, Stay> stays;
    OpenBonusGame bonusGame;
    Amount lastBigWin;
    Time lastBigWinAt = 0;

    std::vector<OwnedBooster> boosters;
    std::vector<FreeGift> gifts;
    SocialDay social;

    std::map<std::string, int> feats; // by name
    std::set<int> viewedBadges;

    Day lastBonusDay = 0;
    int daysInARow = 0;
    std::set<int> paidPromotions;
    std::vector<Reward> waitingRewards;
    int lastSharedLevel = 1;

    bool pageLiked = false;
    bool newDestinationViewed = false;
    std::set<std::string> socialFlags;
};

// What the rules work on during one request.
struct Play {
    const World& world;
    Player& player;
    Time now;
    Random& random;
    std::function<int()> newId; // for boosters and gifts; no two players share one

    const Level& level() const { return world.levelAt(player.xp); }
    const Programme& programme() const { return world.programmes.at(player.flyer.programme); }
    bool hasUnlocked(const Destination& destination) const {
        return !destination.comingSoon && destination.requiredLevel <= level().index;
    }
    void count(Feat feat, int times = 1) { player.feats[std::string(nameOf(feat))] += times; }
};

} // namespace vevizir::server
