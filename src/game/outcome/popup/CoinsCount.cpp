#include "game/outcome/popup/CoinsCount.h"

#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"
#include "game/kit/FilterApplicator.h"

namespace vevizir::outcome {

void CoinsCount::showZero() {
    _currentCoinsWon = 0;
    show();
}

void CoinsCount::start(double coinsWon, Millis duration, Ease ease, Callback onComplete) {
    // The final amount decides for the whole count, so that the figure does not change its form on the way.
    constexpr double LARGEST_WITH_CENTS = 100;
    _fractionalDigits = coinsWon > LARGEST_WITH_CENTS ? 0 : 2;
    showZero();

    tween(*this, duration)
        .value(_currentCoinsWon, coinsWon)
        .ease(ease)
        .onUpdate([this] { show(); })
        .onComplete([this, onComplete = std::move(onComplete)] {
            FilterApplicator::applyTextFilter(_field);
            if (onComplete) onComplete();
        });
}

void CoinsCount::show() {
    _field.setText(formatCurrency(_currentCoinsWon, _fractionalDigits));
}

} // namespace vevizir::outcome
