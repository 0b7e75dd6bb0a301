/*
 * Loads the ranking of friends into the shared FriendModel and announces it. The configure command
 * maps the parts and sends the first request event; the request command then calls the service,
 * which has a loaded answer parsed, marks the player's own entry and sends the received event.
 */
#include "game/social/strip/FriendsLeaderboardData.h"

#include "game/event/FeatureEvents.h"
#include "game/service/http/AnswerBounds.h"

namespace vevizir::social {

bool FriendsLeaderboardDataParser::parse(std::string_view answer, FriendModel& friends, UserModel& user) const {
    const Json document = readAnswer(answer);
    const Json ranking = atMost(document["FirendsLeaderboardData"], most::FRIENDS, "friends"); // the server's spelling
    if (const Json badges = document["badges"]; badges.present())
        user.mergeBadges(OwnedBadge::listFromJson(badges, *badgeCatalogue));

    // Returning here leaves the held list untouched, though badges in the same answer have been
    // merged already.
    if (ranking.isObject() && ranking["loading"].flag()) return true;
    friends.setFriendsPlayingGame(ranking.map([](const Json& player) { return PlayerVO::fromJson(player); }));
    return false;
}

void FriendsLeaderboardDataLoaderService::handleLoadComplete(const std::string& answer) {
    guardedSilently([&] {
        parser->parse(answer, *friends, *user);
        // Parsing has just put new entries in the list, so the mark is set again each time, before
        // listeners are told.
        markOwnEntry();
        moduleBus.send(FriendsLeaderboardEvent::FRIENDS_LEADERBOARD_DATA_RECEIVED);
    });
}

void FriendsLeaderboardDataLoaderService::handleError(const std::string& reason) {
    if (!friends->friendsPlayingGameLoaded()) reportFailure(reason);
}

void FriendsLeaderboardDataLoaderService::markOwnEntry() const {
    for (const auto& player : friends->friendsPlayingGame()) {
        if (player->fbId != user->fbId) continue;
        player->name = user->name;
        player->isYou = true;
        return;
    }
}

void ConfigureFriendsLeaderboardModuleCommand::execute(const Event&) {
    injector().mapSingleton<IFriendsLeaderboardDataLoaderService, FriendsLeaderboardDataLoaderService>();
    injector().mapSingleton<IFriendsLeaderboardDataParser, FriendsLeaderboardDataParser>();
    contextBus.map(
        row<RequestFriendsLeaderboardDataCommand>(FriendsLeaderboardEvent::REQUEST_FRIENDS_LEADERBOARD_DATA));
    // Sent last: the request needs the command's row and both mappings in place.
    contextBus.send(FriendsLeaderboardEvent::REQUEST_FRIENDS_LEADERBOARD_DATA);
}

} // namespace vevizir::social
