#pragma once

#include "engine/display/Clip.h"
#include "game/model/Models.h"
#include "game/service/ServiceTest.h"

namespace vevizir {

// A player in the lobby, with the means to make up rankings.
class RankingTest : public ServiceTest {
protected:
    static constexpr int NOBODY = -1;
    static constexpr std::string_view REFUSAL = R"({"error": {"message": "No."}})";

    // "Pat0 Smith", "Pat1 Smith" and so on, the last rank first. The one at `ownRank` has the player's ids.
    Json::List players(int count, int ownRank = NOBODY) {
        const UserModel& user = model<UserModel>();
        Json::List records;
        for (int rank = count - 1; rank >= 0; --rank) {
            records.push_back(Json::object({
                {"fbId", rank == ownRank ? user.fbId : fmt::format("f{}", rank)},
                {"id", rank == ownRank ? user.id : 9000 + rank},
                {"fbName", fmt::format("Pat{} Smith", rank)},
                {"index", rank},
                {"xp", 1000},
                {"levelIndex", 12.7},
                {"coins", 1234.9},
                {"frequentFlyerStatus", "gold"},
            }));
        }
        return records;
    }

    static HttpAnswer document(std::string key, Json::List records) {
        return {.body = Json::object({{std::move(key), Json::list(std::move(records))}}).dump()};
    }

    // Has the game ask for the friends' ranking, and answers for the server.
    void reloadFriends(const HttpAnswer& reply) {
        answer("/friends/ranking", reply);
        context().contextBus.send(FriendsLeaderboardEvent::REQUEST_FRIENDS_LEADERBOARD_DATA);
        wait(100ms);
    }
    void rankFriends(int count, int ownRank) {
        reloadFriends(document("FirendsLeaderboardData", players(count, ownRank)));
    }

    // Moves the pointer now and then, since a game that is left alone restarts.
    void stayFor(std::chrono::hours time) {
        for (int hour = 0; hour < time.count(); ++hour) {
            hover({1.0 + hour, 100});
            wait(1h);
        }
    }

    // The texts of all visible parts on that path.
    static Values allTexts(std::string_view path) {
        Values values;
        for (const auto& part : drive::findParts(path)) values.push_back(drive::textOf(*part.object).value_or(""));
        return values;
    }

    std::string look(std::string_view path) { return std::string(dynamic_cast<Clip&>(find(path)).currentLabel()); }

    Point centreOf(std::string_view path) { return find(path).stageBounds().centre(); }
};

} // namespace vevizir
