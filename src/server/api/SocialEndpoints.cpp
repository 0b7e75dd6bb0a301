/*
 * Answers the game's social requests: gifts, invitations, likes and rankings. The handlers read
 * the parameters, leave the bookkeeping of gifts and invitations to functions such as recordGifts,
 * and build the Json reply from the state that results. The three rankings share one path: friends
 * and players become Entry values, keepHighest sorts and cuts them, and row writes each one out.
 */
#include "server/api/Records.h"
#include "server/base/Refusal.h"
#include "server/rules/Gifts.h"
#include "server/rules/Standings.h"

#include <algorithm>

namespace vevizir::server::endpoint {
namespace {

// Used twice: as the number of players asked of the database, and as the most rows that ranking
// keeps.
constexpr int TOP_PLAYERS = 100;
constexpr int RECENT_WINNERS = 10;

// A row of a ranking.
struct Entry {
    // For a friend the number that the world gives, for a player the player's own id.
    int id;
    Json socialId;
    std::string name;
    Standing standing;
};

// The game leaves a row without a social id blank, so a guest is given one that belongs to nobody.
Entry entryOf(const World& world, const Player& player) {
    const Json socialId = player.guest ? Json("guest") : record::socialId(player);
    return {player.id, socialId, record::displayName(world, player), standingOf(player)};
}

std::vector<Entry> playingFriends(const Call& call) {
    std::vector<Entry> entries;
    for (const Friend& person : call.world.friends) {
        if (person.installed)
            entries.push_back({call.world.numberOf(person), person.id, person.name, standingOf(call, person)});
    }
    return entries;
}

// The level is worked out from the xp here, while the programme must be one that the world knows,
// since at() throws for any other.
Json row(const World& world, const Entry& entry, std::size_t index) {
    return {{"id", entry.id},
            {"fbId", entry.socialId},
            {"fbName", entry.name},
            {"xp", entry.standing.xp},
            {"levelIndex", world.levelAt(entry.standing.xp).index},
            {"coins", entry.standing.coins},
            {"frequentFlyerStatus", world.programmes.at(entry.standing.programme).status},
            {"index", index}};
}

// Sorts by the chosen field of Standing, highest first, then drops what is beyond count. The sort
// is stable, so entries that tie stay in the order in which the caller added them: in
// friendsRanking a friend stands before a player with equal xp.
template <typename Key>
void keepHighest(std::vector<Entry>& entries, std::size_t count, Key Standing::*key) {
    std::ranges::stable_sort(entries, std::greater{}, [&](const Entry& entry) { return entry.standing.*key; });
    if (entries.size() > count) entries.resize(count);
}

// The first has the index 0.
Json ranking(const World& world, std::vector<Entry> entries) {
    keepHighest(entries, TOP_PLAYERS, &Standing::xp);
    Json rows = Json::array();
    // The size is taken before the row is added, so three entries get the indexes 0, 1 and 2.
    for (const Entry& entry : entries) rows.push_back(row(world, entry, rows.size()));
    return rows;
}

std::vector<std::string> recipients(const Call& call, const std::string& parameter) {
    refuseUnless(!call.player.guest, "A guest has no friends on the social network.");
    call.parameters.socialId("fb_request_id");
    return call.parameters.socialIds(parameter);
}

} // namespace

Json giftedToday(Call& call) {
    return {{"giftedFbUserIds", socialToday(call).gifted}};
}

Json invitedToday(Call& call) {
    return {{"InvitedFbUserIds", socialToday(call).invited}};
}

Json sendGifts(Call& call) {
    call.parameters.oneOf("gift_type", {"coins", "booster"});
    // The recipients are worked out first, so a guest is refused before any gift is recorded. The
    // reply reads the day's list afterwards and so reflects the new gifts.
    recordGifts(call, recipients(call, "recipient_fb_ids"));
    return {{"giftedFbUserIds", socialToday(call).gifted}, {"badges", record::ownedBadges(call)}};
}

Json invite(Call& call) {
    const std::vector<std::string> invited = recipients(call, "fb_user_ids");
    recordInvitations(call, invited);
    // An empty type means an invitation without a gift; otherwise the same people get both.
    if (!call.parameters.oneOf("free_gift_type", {"", "coins", "booster"}).empty()) recordGifts(call, invited);
    return {{"badges", record::ownedBadges(call)}};
}

// A gift that is sent back arrives as a request of its own.
Json collectFreeGift(Call& call) {
    call.parameters.flag("send_back");
    collectGift(call, call.parameters.whole("free_gift_id"));
    return record::balances(call);
}

// Nothing in the game sends a postcard, so none can be waiting.
Json acceptPostcard(Call&) {
    throw Refusal("No such postcard is waiting for you.");
}

Json pageLiked(Call& call) {
    call.player.pageLiked = call.parameters.flag("page_liked");
    // An empty object, because a default Json would be written as null.
    return Json::object();
}

Json socialStatus(Call& call) {
    const std::string flag = call.parameters.oneOf(
        "prop", {"gameInstalled", "gameBookmarked", "gameLiked", "subscribedToGameStream", "allowedPublishFromGame"});
    if (call.parameters.flag("value")) call.player.socialFlags.insert(flag);
    else call.player.socialFlags.erase(flag);
    return Json::object();
}

Json friendsRanking(Call& call) {
    // A guest is ranked alone, at index 0.
    std::vector<Entry> entries = call.player.guest ? std::vector<Entry>() : playingFriends(call);
    entries.push_back(entryOf(call.world, call.player));
    return {{"FirendsLeaderboardData", ranking(call.world, entries)}, {"badges", record::ownedBadges(call)}};
}

Json topRanking(Call& call) {
    std::vector<Entry> entries = playingFriends(call);
    // Friends and players share the TOP_PLAYERS rows: with 20 friends and 100 players, ranking
    // drops the 20 lowest.
    for (const Player& player : call.game.database.mostTravelledPlayers(TOP_PLAYERS))
        entries.push_back(entryOf(call.world, player));
    return {{"LeaderboardData", ranking(call.world, entries)}};
}

// The latest winner has the highest index.
Json recentWinners(Call& call) {
    std::vector<Entry> entries = playingFriends(call);
    // Zero stands for no big win so far, which keeps such a player out of the list.
    if (call.player.lastBigWinAt != 0) entries.push_back(entryOf(call.world, call.player));
    keepHighest(entries, RECENT_WINNERS, &Standing::lastBigWinAt);

    Json rows = Json::array();
    for (const Entry& entry : entries) {
        // Counts down while the rows grow: three entries get 3, 2 and 1, so the last index is 1
        // and not 0 as in ranking.
        Json winner = row(call.world, entry, entries.size() - rows.size());
        winner.update({{"level", winner["levelIndex"]}, {"recentWin", entry.standing.lastBigWin}});
        rows.push_back(winner);
    }
    return {{"RecentWinnerData", rows}};
}

} // namespace vevizir::server::endpoint
