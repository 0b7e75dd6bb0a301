/*
 * Picks out the owned badges not yet viewed, reports each one, and announces them on a sign.
 * showNewBadges() fills one of two banners, the badge itself or a text for several, and lower()
 * slides the sign to its resting place and starts the timer that lifts it again. The banners are
 * hidden only once the lift has ended.
 */
#include "game/lobby/badge/NewBadgeManager.h"

#include "engine/tween/Tween.h"
#include "game/event/ClientEvent.h"
#include "game/event/SoundEvent.h"

namespace vevizir::lobby {
namespace {

constexpr Millis LOWERING_DELAY = 1.5s;
// Less the delay of 1.5 s and the slide of 0.3 s, the sign rests in full view for 6.2 s.
constexpr Millis ANNOUNCEMENT_TIME = 8s; // from the call until the sign starts to lift
constexpr double HIDING_MARGIN = 5;

// The last one, where a record stands for several.
const BadgeVO* catalogueEntry(const OwnedBadge& record, const BadgeList& catalogue) {
    const BadgeVO* found = nullptr;
    for (const auto& badge : catalogue) {
        if (record.matches(*badge)) found = badge.get();
    }
    return found;
}

} // namespace

BadgesRollover::BadgesRollover() : Clip("BadgesRollover") {
    showBadgesButton.setEnable(true);
    hideBanners();
}

void BadgesRollover::showNewBadgeMc() {
    hideBanners();
    newBadgeMc.visible = true;
}

void BadgesRollover::showNewBadgesMc(std::string_view html) {
    hideBanners();
    newBadgesMc.visible = true;
    newBadgesMc.field("badgesWonTxt").setHtmlText(html);
}

void BadgesRollover::setNewBadgeData(std::string_view badgeName, std::string_view description,
                                     const std::string& artUrl) {
    // Without this the previous badge would stay in the banner beneath the new one.
    if (_badgeWidget) _badgeWidget->removeFromParent();
    _badgeWidget = newBadgeMc.add<BadgeWidget>();
    _badgeWidget->handCursor = false;
    _badgeWidget->award(badgeName, description);
    _badgeWidget->loadArt(artUrl);
}

NewBadgeManager::NewBadgeManager(BadgesRollover& rollover) : _rollover(rollover), _restingY(rollover.y) {
    // hiddenY() works from _restingY, which the initialiser list has already read from the sign
    // before this line moves it.
    rollover.y = hiddenY();
}

void NewBadgeManager::showNewBadges(const OwnedBadgeList& owned, const BadgeList& catalogue,
                                    std::string_view countText) {
    OwnedBadgeList unseen;
    for (const auto& record : owned) {
        if (record->badgeViewed != OwnedBadge::VIEWED) unseen.push_back(record);
    }
    if (unseen.empty()) return;
    for (const auto& record : unseen) raise(ClientEvent::BADGE_VIEWED, {key::badgeId = record->badgeId});

    // A single record without a catalogue entry gets the banner for several, as there is no name
    // or art to show for it.
    if (const BadgeVO* badge = unseen.size() == 1 ? catalogueEntry(*unseen.front(), catalogue) : nullptr) {
        _rollover.showNewBadgeMc();
        _rollover.setNewBadgeData(badge->name, badge->requirements, badge->artLocationOn);
    } else {
        _rollover.showNewBadgesMc(countText);
    }
    lower();
}

void NewBadgeManager::lower() {
    // A lift still under way would otherwise go on to hide the banner that was just filled.
    killTweensOf(_rollover);
    // Caught on its way, it would hang half-way through the delay.
    if (_rollover.y != _restingY) _rollover.y = hiddenY();

    tween(*this, _rollover, 0.3s).y(_restingY).delay(LOWERING_DELAY).onStart([this] { raise(SoundEvent::WELCOME); });
    _hideTimer.start(ANNOUNCEMENT_TIME, [this] { lift(); });
}

void NewBadgeManager::lift() {
    tween(*this, _rollover, 0.5s).y(hiddenY()).onComplete([this] { _rollover.hideBanners(); });
}

double NewBadgeManager::hiddenY() const {
    return _restingY - (_rollover.height() + HIDING_MARGIN);
}

} // namespace vevizir::lobby
