/*
 * Shows the new level at once and then works by two timers: the mediator's sends the fanfare, and
 * the view's starts the bonus count with its sound. A post is put together in two steps, the view
 * adding the level and picture, the mediator the player's and the slot's figures.
 */
#include "game/outcome/popup/NewLevelPopUp.h"

#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/SoundEvent.h"
#include "game/kit/FilterApplicator.h"

#include <cmath>

namespace vevizir::outcome {
namespace {

// From the clip's start
constexpr Millis FANFARE_DELAY = 800ms;
constexpr Millis BONUS_DELAY = 1250ms;

} // namespace

void NewLevel::setNewLevel(std::string_view level) const {
    // The clip has the field this far left of where the figure shows.
    constexpr double SHIFT = 20;
    TextField& figure = field("newLevelTxt");
    figure.setText(level);
    // The shift applies to what the filter returns, not to the field itself.
    FilterApplicator::applyTextFilter(figure)->x += SHIFT;
}

void NewLevel::setLevelUpBonus(double coins) {
    tween(*this, 1.5s).value(_currentBonus, coins).ease(Ease::linear).onUpdate([this] {
        // Fractions on the way are cut off, so 249.7 reads as 249 and the count never runs ahead
        // of the bonus.
        levelUpBonusTxt.setText(formatNumber(std::trunc(_currentBonus)));
    });
}

void NewLevelPopUp::onCreationComplete() {
    NewLevel& clip = place<NewLevel>();
    clip.setNewLevel(_level);
    after(BONUS_DELAY, [this, &clip] {
        clip.setLevelUpBonus(_levelUpBonus);
        raise(SoundEvent::DAILY_BONUS);
    });
}

Event NewLevelPopUp::describe(const Event& share) const {
    return share.with({key::newLevel = _level, key::facebookShareAssetLocation = _sharePicture});
}

void NewLevelPopUpMediator::onShown() {
    // The view raises the bonus sound on itself, and this relay carries it to the module bus. It
    // has to be in place before BONUS_DELAY has passed.
    relay(view, moduleBus, {SoundEvent::DAILY_BONUS});
    after(FANFARE_DELAY, [this] { moduleBus.send(SoundEvent::SLOT_LEVEL_UP); });
}

Event NewLevelPopUpMediator::complete(const Event& share) const {
    // The miles in the post are the player's xp, formatted as a number.
    return share.with({key::milesTraveled = formatNumber(user->xp), key::promoUrl = slot->promoUrl});
}

} // namespace vevizir::outcome
