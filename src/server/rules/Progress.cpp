/*
 * Moves the player along two tracks that are fed by the same miles: experience, which only grows
 * here and sets the level, and the frequent-flyer period, which sets the programme. fly advances
 * both, while reviewStatus closes periods by the clock and can take a programme away. Programmes
 * are indexes into the world's list, lowest first.
 */
#include "server/rules/Progress.h"

#include <algorithm>

namespace vevizir::server {
namespace {

std::optional<LevelUp> gainExperience(Play& play, Amount miles) {
    const int before = play.level().index;
    play.player.xp += miles;
    const Level& reached = play.level();
    if (reached.index == before) return std::nullopt;

    LevelUp levelUp{.level = &reached};
    // A jump from level 3 to 6 pays the bonuses of 4, 5 and 6.
    for (const Level& level : play.world.levels) {
        if (level.index > before && level.index <= reached.index) levelUp.bonus += level.bonus;
    }
    // If several destinations open at once, the last in the world's list is reported.
    for (const Destination& destination : play.world.destinations) {
        if (destination.requiredLevel > before && play.hasUnlocked(destination)) levelUp.unlocked = &destination;
    }
    play.player.coins += levelUp.bonus;
    return levelUp;
}

// An upgrade starts a new period, into which the surplus miles are carried.
bool gainStatusMiles(Play& play, Amount miles) {
    FrequentFlyer& flyer = play.player.flyer;
    flyer.miles += miles;
    const Programme* next = nextProgramme(play);
    if (!next || flyer.miles < next->requiredMiles) return false;
    // With 1000 miles required, 1200 start the new period at 200. One call climbs one programme at
    // most, even if the surplus would reach further.
    flyer = {flyer.programme + 1, play.now, flyer.miles - next->requiredMiles};
    return true;
}

Time periodEnd(const Play& play) {
    return play.player.flyer.periodStart + play.programme().requiredDays * DAY;
}

double measure(const Play& play, Feat feat) {
    if (feat == Feat::Level) return play.level().index;
    if (feat == Feat::Miles) return play.player.xp.value();
    const auto counted = play.player.feats.find(std::string(nameOf(feat)));
    return counted == play.player.feats.end() ? 0 : counted->second;
}

} // namespace

Player newPlayer(const World& world, bool guest, Time now) {
    // Counting today as the last bonus day puts the first daily bonus off until tomorrow.
    return {.guest = guest,
            .joinedAt = now,
            .coins = world.economy.startCoins,
            .tokens = world.economy.startTokens,
            .flyer = {.periodStart = now},
            .lastBonusDay = dayOf(now)};
}

Advance fly(Play& play, Amount miles) {
    return {gainExperience(play, miles), gainStatusMiles(play, miles)};
}

bool reviewStatus(Play& play) {
    FrequentFlyer& flyer = play.player.flyer;
    const int before = flyer.programme;
    // Each pass closes one period, and the next starts where it ended with no miles, so a long
    // absence can cost several programmes. This needs a positive requiredDays everywhere, and a
    // lowest programme that asks for no miles, or the index would fall below 0.
    while (periodEnd(play) <= play.now) {
        const bool kept = flyer.miles >= play.programme().requiredMiles;
        // The right side is complete before the assignment, so periodEnd still measures the old
        // period by the old programme.
        flyer = {kept ? flyer.programme : flyer.programme - 1, periodEnd(play), Amount()};
    }
    return flyer.programme < before;
}

const Programme* nextProgramme(const Play& play) {
    const std::size_t next = play.player.flyer.programme + 1;
    return next < play.world.programmes.size() ? &play.world.programmes[next] : nullptr;
}

Time timeLeftInPeriod(const Play& play) {
    return std::max<Time>(0, periodEnd(play) - play.now);
}

bool hasEarned(const Play& play, const Badge& badge) {
    return measure(play, badge.feat) >= badge.quota;
}

} // namespace vevizir::server
