/*
 * Adds to the service tests what the lobby's tests share: sending events straight to the module
 * bus, reaching a display object by path as its own type, and giving the player badges.
 */
#pragma once

#include "engine/display/Clip.h"
#include "game/model/Models.h"
#include "game/service/ServiceTest.h"

namespace vevizir::lobby {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class LobbyTest : public ServiceTest {
protected:
    void announce(const EventType& type, std::initializer_list<PayloadEntry> payload = {}) {
        context().moduleBus.send(type, payload);
    }

    // Throws std::bad_cast if the object at the path is of another type.
    template <class Part>
    Part& findAs(std::string_view path) const {
        return dynamic_cast<Part&>(find(path));
    }

    std::string labelOf(std::string_view path) const { return std::string(findAs<Clip>(path).currentLabel()); }

    // Gives the player badges of the catalogue, by their places there.
    void giveBadges(std::initializer_list<std::size_t> places, const char* viewed = OwnedBadge::NOT_VIEWED) {
        // The records are merged together, so several badges arrive as one announcement. A place
        // beyond the catalogue makes at() throw.
        OwnedBadgeList records;
        for (const std::size_t place : places) {
            const BadgeVO& badge = *model<BadgeModel>().badges.at(place);
            records.push_back(std::make_shared<OwnedBadge>(OwnedBadge{badge.id, badge.type, badge.level, viewed}));
        }
        model<UserModel>().mergeBadges(records);
    }
};

} // namespace vevizir::lobby
