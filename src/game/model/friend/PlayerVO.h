#pragma once

#include "engine/json/Json.h"
#include "game/event/PayloadTypes.h"
#include "game/model/util/NotANumber.h"

#include <string>

namespace vevizir::inline model {

// A player of the game as the rankings show one.
struct PlayerVO {
    std::string name; // comes from outside: escape it before it goes into HTML
    std::string fbId;
    int id = 0;                  // on the game server
    double index = NOT_A_NUMBER; // the rank, counted from 0
    double xp = NOT_A_NUMBER;    // miles travelled
    unsigned level = 0;
    std::shared_ptr<DisplayObject> profilePicture;
    unsigned destinationsUnlocked = 0;
    double coins = NOT_A_NUMBER;
    unsigned tokens = 0;
    OwnedBadgeList badges;
    double recentWin = -1; // -1 unless this is a recent winner
    bool isYou = false;
    std::string frequentFlyerStatus;
    bool giftedToday = false;

    // Reads an entry of a ranking. The list of recent winners calls the level "level"; its reader sets `recentWin`.
    static std::shared_ptr<PlayerVO> fromJson(const Json& data, std::string_view levelKey = "levelIndex");
};

using PlayerList = std::vector<std::shared_ptr<PlayerVO>>;

} // namespace vevizir::inline model
