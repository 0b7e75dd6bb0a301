/*
 * Keeps the player's badges, boosters and free gifts consistent as server data and player actions
 * change them. Records are looked up by id and changed in place. Only badge merging sends
 * messages, so the other changes here go unannounced.
 */
#include "game/model/user/UserModel.h"

#include "engine/core/Text.h"
#include "game/event/ClientEvent.h"
#include "game/model/util/FindRecord.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vevizir::inline model {

std::string UserModel::shortName(unsigned maxLength) const {
    // The tutorial asks for this length, and greets the player by first name.
    constexpr unsigned GREETING_LENGTH = 9;

    if (characterCount(name) <= maxLength) return name;
    const std::vector<std::string> words = split(name, " ");
    if (maxLength == GREETING_LENGTH) return words.front();

    const std::string firstAndLast = words.front() + " " + words.back();
    // With a limit of 8, "Anna Maria Li" gives "Anna Li", which has 7 characters. Names of four or
    // more words go straight to the initial.
    if (words.size() == 3 && characterCount(firstAndLast) <= maxLength) return firstAndLast;
    return words.front() + " " + firstCharacters(words.back(), 1);
}

void UserModel::mergeBadges(const OwnedBadgeList& received) {
    // The flag is set before any message goes out, so a merge started by a listener already counts
    // as a later one.
    const bool firstLoad = !std::exchange(_badgesLoaded, true);
    const std::size_t countBefore = _badges.size();
    for (const auto& badge : received) {
        // The search covers badges added earlier in this loop, so a repeated id in the received
        // list is added once.
        if (!findRecord(_badges, &OwnedBadge::badgeId, badge->badgeId)) _badges.push_back(badge);
    }

    const auto announce = [&](const auto& type) {
        moduleBus.send(type, {key::badgesOwned = _badges, key::firstLoad = firstLoad});
    };
    if (_badges.size() > countBefore) {
        // Listeners mark badges as viewed while this runs, and may merge further ones.
        for (const auto& badge : OwnedBadgeList(_badges)) {
            // Asked afresh on each turn: a badge that a listener has just marked as viewed is
            // skipped. The loop runs over a copy because a nested merge may reallocate _badges.
            // Older badges not yet viewed are announced again along with the added ones.
            if (!badge->isNew()) continue;
            announce(ClientEvent::BADGES_OWNED_UPDATED);
            if (!firstLoad) announce(ClientEvent::SHOW_NEW_BADGES);
        }
    }
    if (firstLoad) announce(ClientEvent::BADGES_OWNED_UPDATED);
}

unsigned UserModel::newBadges() const {
    return static_cast<unsigned>(std::ranges::count_if(_badges, &OwnedBadge::isNew));
}

void UserModel::markBadgesAsViewed() {
    for (const auto& badge : _badges) {
        if (badge->isNew()) badge->badgeViewed = OwnedBadge::VIEWED;
    }
}

void UserModel::markBadgeAsViewed(int badgeId) {
    if (const auto badge = findRecord(_badges, &OwnedBadge::badgeId, badgeId)) badge->badgeViewed = OwnedBadge::VIEWED;
}

void UserModel::addGifts(const GiftList& added) {
    gifts.insert(gifts.end(), added.begin(), added.end());
}

double UserModel::getUnusedGiftIdByBoosterType(std::string_view boosterType) const {
    for (const auto& gift : gifts) {
        const bool canPay = !gift->usedOn && gift->status == GiftItemVO::STATUS_ACCEPTED;
        if (canPay && gift->countsAsBooster(boosterType)) return gift->id;
    }
    return NOT_A_NUMBER;
}

void UserModel::updateGift(const GiftItemVO& updated) {
    auto gift = findRecord(gifts, &GiftItemVO::id, updated.id);
    // The held booster keeps its own id, so a later update with the same unknown id comes through
    // this fallback again.
    if (!gift) gift = findRecord(gifts, &GiftItemVO::itemId, updated.itemId);
    if (!gift) return;
    gift->status = updated.status;
    gift->usedOn = updated.usedOn;
}

void UserModel::collectFreeGift(int freeGiftId) {
    for (const auto& freeGift : freeGifts) {
        // A used entry does not end the search; a later one with the same id can still be
        // accepted.
        if (freeGift->id != freeGiftId || freeGift->status == FreeGiftItemVO::STATUS_USED) continue;
        freeGift->status = FreeGiftItemVO::STATUS_ACCEPTED;
        const auto booster = findRecord(gifts, &GiftItemVO::id, freeGift->giftId);
        if (booster) booster->status = GiftItemVO::STATUS_ACCEPTED;
        return;
    }
}

FreeGiftList UserModel::getNewGifts() const {
    FreeGiftList waiting;
    std::ranges::copy_if(freeGifts, std::back_inserter(waiting), &FreeGiftItemVO::isNew);
    return waiting;
}

} // namespace vevizir::inline model
