/*
 * Takes the player's frequent-flyer data out of the models once, turning the mile counts from text
 * into numbers, and formats miles for display. The texts and numbers are a snapshot, while the
 * programme is a shared object.
 */
#include "game/kit/Membership.h"

#include "engine/core/Text.h"
#include "engine/ui/NumberFormat.h"
#include "game/kit/FrequentFlyerCard.h"
#include "game/model/game/GameModel.h"
#include "game/model/text/TextModel.h"
#include "game/model/user/UserModel.h"
#include "game/model/util/ProfileImageFetcher.h"

#include <cmath>

namespace vevizir::inline kit {
namespace {

constexpr unsigned CARD_NAME_LENGTH = 15;

} // namespace

// The programme is looked up with the status member, which must stay declared before it, since
// members are initialised in order of declaration.
Membership::Membership(const UserModel& user, const GameModel& game)
    : status(user.frequentFlyerStatus), program(game.getFrequentFlyerProgramByStatusName(status)),
      userName(user.shortName(CARD_NAME_LENGTH)), pictureUrl(ProfileImageFetcher::GetImageUrl(user.fbId, "large")),
      memberSince(TextModel::FFPUpgradePopUpMemberSince(user.playerSince)),
      cumulativeMiles(textToNumber(user.frequentFlyerCumulativeMiles)),
      milesToUpgrade(textToNumber(user.frequentFlyerMilesRemaining)), daysLeft(user.frequentFlyerDaysRemaining),
      hoursLeft(user.frequentFlyerHoursRemaining), minutesLeft(user.frequentFlyerMinutesRemaining) {}

void Membership::printOn(FrequentFlyerCard& card) const {
    card.setFfpStatus(status);
    card.setUserName(userName);
    card.setMemberSince(memberSince);
}

std::string Membership::milesToKeepStatus() const {
    if (!program) return "";
    // With 30000 miles of a required 50000 this formats 20000. NaN miles fail the comparison and
    // give 0.
    return formatMiles(cumulativeMiles < program->requiredMiles ? program->requiredMiles - cumulativeMiles : 0);
}

bool isBaseStatus(std::string_view status) {
    return toLower(status) == "traveler";
}

std::string formatMiles(double miles) {
    // NaN is caught first because std::max would return it: as the first argument it never
    // compares less than 0.
    return std::isnan(miles) ? "" : formatNumber(std::max(miles, 0.0));
}

} // namespace vevizir::inline kit
