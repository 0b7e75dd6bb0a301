#pragma once

#include "engine/json/Json.h"
#include "game/event/PayloadTypes.h"
#include "game/model/util/NotANumber.h"

#include <optional>
#include <string>

namespace vevizir::inline model {

// A badge of the catalogue. Badges come in families (`type`) with levels.
struct BadgeVO {
    int id = 0;
    std::string name;
    std::string requirements;   // what wins it
    std::string artLocationOn;  // while owned
    std::string artLocationOff; // while not owned
    bool viewed = false;
    std::string type;
    double level = NOT_A_NUMBER;
    double quota = NOT_A_NUMBER;
};

using BadgeList = std::vector<std::shared_ptr<BadgeVO>>;

class BadgeModel;

// A badge that the player holds; UserModel keeps them.
struct OwnedBadge {
    static constexpr auto VIEWED = "t";
    static constexpr auto NOT_VIEWED = "f";

    int badgeId = 0;
    std::string badgeType;
    std::optional<double> badgeLevel;
    std::string badgeViewed;

    // Reads the `badges` of any answer; an absent list is an empty one. A player holds each badge of the catalogue once
    // at most, so a list longer than the catalogue is refused with a Failure.
    static OwnedBadgeList listFromJson(const Json& list, const BadgeModel& catalogue);

    bool isNew() const { return badgeViewed == NOT_VIEWED; }
    // Without a level of its own it stands for every level of its family.
    bool matches(const BadgeVO& badge) const {
        return badgeType == badge.type && (!badgeLevel || *badgeLevel == badge.level);
    }
};

// The catalogue of all badges, owned or not, in the server's order.
class BadgeModel {
public:
    BadgeList badges;

    std::shared_ptr<BadgeVO> getBadgeByID(int id) const;
};

} // namespace vevizir::inline model
