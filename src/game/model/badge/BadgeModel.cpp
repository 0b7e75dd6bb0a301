/*
 * Turns the server's list of held badges into OwnedBadge records, and looks up catalogue badges by
 * id. The catalogue has to be loaded first: while it is empty, a list of even one badge is
 * refused.
 */
#include "game/model/badge/BadgeModel.h"

#include "engine/core/Failure.h"
#include "game/model/util/FindRecord.h"

namespace vevizir::inline model {

OwnedBadgeList OwnedBadge::listFromJson(const Json& list, const BadgeModel& catalogue) {
    if (list.isList() && list.size() > catalogue.badges.size()) {
        fail("the answer names {} badges, of {} that exist", list.size(), catalogue.badges.size());
    }
    return list.map([](const Json& data) {
        auto badge = std::make_shared<OwnedBadge>();
        badge->badgeId = data["badgeId"].integer();
        badge->badgeType = data["badgeType"].text();
        // Left empty when absent, so that matches() accepts every level of the family.
        if (data["badgeLevel"].present()) badge->badgeLevel = data["badgeLevel"].number();
        badge->badgeViewed = data["badgeViewed"].text();
        return badge;
    });
}

std::shared_ptr<BadgeVO> BadgeModel::getBadgeByID(int id) const {
    return findRecord(badges, &BadgeVO::id, id);
}

} // namespace vevizir::inline model
