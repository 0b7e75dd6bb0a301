/*
 * Shows how the daily bonus is made up and counts its sums up from zero, one row after another.
 * The mediator gathers the player's figures and the factor of their status into a DailyBonus, and
 * the view waits for its panel before it writes the texts and starts the counters. Each counter
 * animates a Figure that the view owns and writes it to its field on every update. The total
 * counts towards the credited sum, not the sum of the rows.
 */
#include "game/popup/startup/DailyBonusPopUp.h"

#include "engine/core/Text.h"
#include "engine/display/TextField.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/ClientEvent.h"
#include "game/kit/FilterApplicator.h"
#include "game/model/game/GameModel.h"
#include "game/model/user/UserModel.h"

#include <cmath>

namespace vevizir::popup {

namespace {

constexpr Millis FIRST_ROW_START = 1s;
constexpr Millis ROW_TIME = 2s;
constexpr Millis FRIENDS_ROW_TIME = 1s;
// So many friends earn the base bonus once more.
constexpr double FRIENDS_PER_BASE = 10;

void writeOnce(TextField& field, const std::string& text) {
    FilteredText(field).setText(text);
}

std::string times(double multiplier) {
    return numberToText(multiplier) + "X";
}

} // namespace

void DailyBonusPopUpView::setDailyBonus(const DailyBonus& bonus) {
    // Captured by value, because the mediator passes a temporary that may be gone when the panel
    // is created.
    whenCreated([this, bonus] {
        writeFixedTexts(bonus);
        startCounters(bonus);
    });
}

void DailyBonusPopUpView::onCreationComplete() {
    dimStage();
    addChild(dailyBonusPopUpDisplay);
    closeOn(dailyBonusPopUpDisplay->startButton, ClientEvent::HIDE_DAILY_BONUS_POP_UP);
    closeOn(dailyBonusPopUpDisplay->closeButton, ClientEvent::HIDE_DAILY_BONUS_POP_UP);
    onTap(dailyBonusPopUpDisplay->inviteFriendsButton, [this] { raise(ClientEvent::SHOW_INVITE_FRIENDS_POPUP); });
    // Blanks the sums until their counters start; a row that is skipped stays blank.
    for (Figure* figure : {&_ffpBonus, &_dayBonus, &_likeBonus, &_friendsBonus, &_totalBonus}) {
        figure->field.setText("");
    }
}

void DailyBonusPopUpView::writeFixedTexts(const DailyBonus& bonus) {
    DailyBonusPopUpDisplay& clip = *dailyBonusPopUpDisplay;
    const unsigned friends = bonus.friendsPlaying;

    writeOnce(clip.levelIndexTxt, std::to_string(bonus.levelIndex));
    writeOnce(clip.dailyBonusTxt, "$" + formatNumber(bonus.dailyBonus));
    clip.frequentFlyerStatusLbl.setStatus(bonus.status);
    writeOnce(clip.ffpMultiplierTxt, times(bonus.dailyBonusFactor));
    writeOnce(clip.dayTxt, fmt::format("DAY {}", bonus.dailyBonusDay));
    writeOnce(clip.dayMultiplierTxt, times(bonus.dailyBonusDayMultiplier));
    writeOnce(clip.likeMultiplierTxt, times(bonus.dailyBonusPageLikedMultiplier));
    writeOnce(clip.friendsTxt, fmt::format("{} {}", friends, friends == 1 ? "FRIEND" : "FRIENDS"));
    // The divisor is a double, so 3 friends give 0.3 and not 0.
    writeOnce(clip.friendsMultiplierTxt, formatNumber(friends / FRIENDS_PER_BASE, 1) + "X");

    // Exactly one of the two is visible: the invitation to like, or the bonus for having done so.
    clip.likeUsMc.visible = !bonus.appLiked;
    clip.likeBonusTxt.visible = bonus.appLiked;
}

void DailyBonusPopUpView::startCounters(const DailyBonus& bonus) {
    const double base = bonus.dailyBonus;
    // Marks where the next row begins. With all four rows they start at 1, 3, 5 and 7 s, and this
    // ends at 8 s. The total also starts at 1 s but lasts those 8 s, so it finishes at 9 s, one
    // second after the friends row.
    Millis rowStart = FIRST_ROW_START;
    const auto countRow = [&](Figure& figure, double target, Millis duration) {
        count(figure, target, rowStart, duration).onStart([this] { raise(SoundEvent::DAILY_BONUS); });
        rowStart += duration;
    };

    // A factor of zero takes no time, so the day row moves up to 1 s.
    if (bonus.dailyBonusFactor > 0) countRow(_ffpBonus, base * bonus.dailyBonusFactor, ROW_TIME);
    else if (bonus.dailyBonusFactor != 0) rowStart += ROW_TIME;
    countRow(_dayBonus, base * bonus.dailyBonusDayMultiplier, ROW_TIME);
    if (bonus.appLiked) countRow(_likeBonus, base * bonus.dailyBonusPageLikedMultiplier, ROW_TIME);
    if (bonus.friendsPlaying > 0) {
        // With a base of 1000 coins, 3 friends earn 300.
        countRow(_friendsBonus, base * bonus.friendsPlaying / FRIENDS_PER_BASE, FRIENDS_ROW_TIME);
    }

    // The total runs beside all the rows, and settles a moment after the last.
    count(_totalBonus, bonus.totalDailyBonus, FIRST_ROW_START, rowStart);
}

Tween DailyBonusPopUpView::count(Figure& figure, double target, Millis start, Millis duration) {
    // The lambda keeps a reference, so figure must outlive the tween; the members passed in live
    // as long as the view. Fractions are cut off, not rounded: 1234.9 shows as 1234 coins.
    return tween(*this, duration).value(figure.value, target).delay(start).ease(Ease::linear).onUpdate([&figure] {
        figure.field.setText("$" + formatNumber(std::trunc(figure.value)));
    });
}

void DailyBonusPopUpMediator::onRegister() {
    relay(view, contextBus, {ClientEvent::HIDE_DAILY_BONUS_POP_UP});
    relay(view, moduleBus, {ClientEvent::SHOW_INVITE_FRIENDS_POPUP, SoundEvent::DAILY_BONUS});
    relayButtonSounds();

    // A status that the configuration does not know adds nothing.
    const auto program = game->getFrequentFlyerProgramByStatusName(user->frequentFlyerStatus);
    // For an unknown status the player's own status name is shown with a factor of 0, so
    // startCounters skips its row.
    view->setDailyBonus({
        .levelIndex = require(user->currentLevel, "the player's level").levelIndex,
        .dailyBonus = user->dailyBonus,
        .totalDailyBonus = user->totalDailyBonus,
        .dailyBonusDay = user->dailyBonusDay,
        .dailyBonusDayMultiplier = user->dailyBonusDayMultiplier,
        .dailyBonusPageLikedMultiplier = user->dailyBonusPageLikedMultiplier,
        .appLiked = user->appLiked,
        .status = program ? program->status : user->frequentFlyerStatus,
        .dailyBonusFactor = program ? program->dailyBonusFactor : 0,
        .friendsPlaying = user->friendsPlaying,
    });
}

} // namespace vevizir::popup
