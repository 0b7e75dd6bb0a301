#pragma once

#include "engine/core/Timer.h"
#include "game/kit/VTButton.h"
#include "game/lobby/badge/BadgeWidget.h"
#include "game/model/badge/BadgeModel.h"

namespace vevizir::lobby {

// The sign that comes down from behind the profile bar: one new badge, or the number of several.
class BadgesRollover final : public Clip {
public:
    BadgesRollover();

    void showNewBadgeMc();
    void showNewBadgesMc(std::string_view html);
    void hideBanners() { newBadgeMc.visible = newBadgesMc.visible = false; }
    // Replaces the badge in the single-badge banner.
    void setNewBadgeData(std::string_view badgeName, std::string_view description, const std::string& artUrl);

    HoverButton& showBadgesButton = bind<HoverButton>("showBadgesButton");
    TextField& badgesWonTxt = field("badgesWonTxt");
    TextField& totalBadgesTxt = field("totalBadgesTxt");
    Clip& newBadgeMc = part("newBadgeMc");
    Clip& newBadgesMc = part("newBadgesMc");

private:
    std::shared_ptr<BadgeWidget> _badgeWidget;
};

// Announces the badges that the player has not seen. Raises BADGE_VIEWED for each, and WELCOME as the sign comes down.
class NewBadgeManager final : public EventDispatcher {
public:
    // The sign comes down to where it stands now, and is lifted out of sight at once.
    explicit NewBadgeManager(BadgesRollover& rollover);

    // Takes over from an announcement that is still running. `countText` is the HTML for more than one badge.
    void showNewBadges(const OwnedBadgeList& owned, const BadgeList& catalogue, std::string_view countText);

private:
    void lower();
    void lift();
    double hiddenY() const;

    BadgesRollover& _rollover;
    const double _restingY;
    Timer _hideTimer{*this};
};

} // namespace vevizir::lobby
