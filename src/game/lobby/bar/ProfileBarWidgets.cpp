/*
 * Fits changing values into the drawn clips of the bar and animates them. Long balances and levels
 * get a smaller size, and the size and position kept from the drawing bring a short value back to
 * its old look. Rollover tracks whether it is open apart from its visibility, since it can still
 * be seen while it closes.
 */
#include "game/lobby/bar/ProfileBarWidgets.h"

#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace vevizir::lobby {
namespace {

// Long balances are set smaller: from so many characters on, in that size.
struct SmallPrint {
    std::size_t characters;
    double size;
};
// Ordered from most characters to fewest, because adjustText() takes the first entry that the text
// reaches: 13 characters get size 18, 12 get 19, and 10 stay as drawn. The other way round, 13
// would stop at size 19.
constexpr SmallPrint COINS_SMALL_PRINT[] = {{13, 18}, {11, 19}};
constexpr SmallPrint LEVEL_SMALL_PRINT{3, 14};

constexpr double MOST_XP_WITH_UNIT = 99'999'999;
constexpr double XP_TEXT_LIFT = 2;

constexpr Millis ROLLOVER_TIME = 0.5s;
constexpr double CLOSED_ROLLOVER_SCALE = 0.5;

} // namespace

void ProfileBarCoinsAmountTextField::adjustText() {
    for (const SmallPrint& print : COINS_SMALL_PRINT) {
        if (_amountTxt.text().size() < print.characters) continue;
        _amountTxt.setFontSize(print.size);
        _amountTxt.y = _drawnY + 1;
        return;
    }
    _amountTxt.setFontSize(_drawnSize);
    _amountTxt.y = _drawnY;
}

XPBar::XPBar(ClipClass clipClass) : Clip(std::move(clipClass)) {
    childrenTakeInput = false;
    progressBar.setWidth(0);
}

void XPBar::setXp(double xp, double minXp, double maxXp) {
    // 99,999,999 still carries its unit, 100,000,000 stands alone.
    _xpText.setText(formatNumber(xp) + (xp > MOST_XP_WITH_UNIT ? "" : " Miles"));
    _xpText.picture->y -= XP_TEXT_LIFT;

    // The miles of a spin that reaches a new level arrive with the old level's range.
    const double barWidth = xpProgressBar.width();
    // With 1,250 in a range of 1,000 to 1,500 and a bar 200 wide, the fill is 100. An empty range
    // divides by zero, and the infinity or NaN that results must be caught before the clamp, which
    // can't mend a NaN; the width is then 0.
    const double fill = std::trunc((xp - minXp) * barWidth / (maxXp - minXp));
    tween(*this, progressBar, 1s).width(std::isfinite(fill) ? std::clamp(fill, 0.0, barWidth) : 0);
}

LevelButton::LevelButton(ClipClass clipClass) : Clip(std::move(clipClass)) {
    childrenTakeInput = false;
    handCursor = true;
    listen(*this, PointerEvent::OVER, [this] { stopAt("over"); });
    listen(*this, PointerEvent::OUT, [this] { stopAt("enable"); });
}

void LevelButton::setLevel(unsigned levelIndex) {
    const std::string text = formatNumber(levelIndex);
    // Level 99 looks as drawn, while level 100 gets size 14 and sits 2 lower.
    const bool small = text.size() >= LEVEL_SMALL_PRINT.characters;
    _levelText.field.setFontSize(small ? LEVEL_SMALL_PRINT.size : _drawnSize);
    _levelText.field.y = small ? _drawnY + 2 : _drawnY;
    _levelText.setText(text);
}

SoundButton::SoundButton(ClipClass clipClass) : HoverButton(std::move(clipClass)) {
    // VTButton adds its listeners in setEnable(), which this class overrides with one that only
    // changes the look, so they are added once here.
    addEventListeners();
    showState();
}

void SoundButton::setEnable(bool soundOn) {
    _isEnable = soundOn;
    showState();
}

void SoundButton::showState() {
    stopAt(_isEnable ? ENABLE : DISABLE);
    // Apart from the frames, so that the state also shows under the pointer.
    part("soundOnMc").visible = _isEnable;
    part("soundOffMc").visible = !_isEnable;
}

Rollover::Rollover(ClipClass clipClass) : Clip(std::move(clipClass)) {
    visible = false;
    takesInput = false;
    childrenTakeInput = false;
}

void Rollover::open() {
    // A closing animation still running would otherwise end by hiding the sign that was just
    // opened.
    killTweensOf(*this);
    _open = true;
    visible = true;
    alpha = 0;
    setScale(CLOSED_ROLLOVER_SCALE);
    tween(*this, ROLLOVER_TIME).alpha(1).scale(1).ease(Ease::bounceOut);
}

void Rollover::close() {
    // Only the first call after open() gets through. Pointer moves can call this again and again
    // while the sign shrinks, and each would start the animation anew.
    if (!std::exchange(_open, false)) return;
    killTweensOf(*this);
    const auto hide = [this] { visible = false; };
    tween(*this, ROLLOVER_TIME).alpha(0).scale(CLOSED_ROLLOVER_SCALE).ease(Ease::bounceOut).onComplete(hide);
}

void LevelDataRollover::setLevel(const LevelVo& level) {
    _level.setText("LEVEL " + formatNumber(level.levelIndex));
    _maxBet.setText(formatNumber(level.maxBet));
    _levelUpBonus.setText(formatNumber(level.nextLevelUpBonus));
}

void LevelDataRollover::setMilesToNextLevel(double miles) {
    _milesToNextLevel.setText(formatNumber(std::max(0.0, miles)));
}

} // namespace vevizir::lobby
