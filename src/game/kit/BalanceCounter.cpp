/*
 * Writes one amount into a text field, either at once or by tweening the stored amount and
 * rewriting the text on each update. Both ways end with adjustText(), so a subclass sizes only the
 * final text.
 */
#include "game/kit/BalanceCounter.h"

#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"

#include <cmath>

namespace vevizir::inline kit {
namespace {

constexpr Millis COUNT_UP_TIME = 2s;
constexpr int BALANCE_DECIMALS = 2;

} // namespace

BalanceCounter::BalanceCounter(ClipClass clipClass, std::string_view fieldName)
    : Clip(std::move(clipClass)), _amountTxt(field(fieldName)) {}

void BalanceCounter::setAmount(double amount) {
    killTweensOf(*this);
    _amount = amount;
    showAmount();
    adjustText();
}

void BalanceCounter::countUpTo(double amount) {
    // NaN means that no amount was set yet. A count cannot start from it, so the first amount
    // appears at once.
    if (std::isnan(_amount)) return setAmount(amount);
    killTweensOf(*this);
    tween(*this, COUNT_UP_TIME)
        .value(_amount, amount)
        .ease(Ease::linear)
        .onUpdate([this] { showAmount(); })
        .onComplete([this] { adjustText(); });
}

void BalanceCounter::showAmount() {
    _amountTxt.setText(formatNumber(_amount, BALANCE_DECIMALS));
}

} // namespace vevizir::inline kit
