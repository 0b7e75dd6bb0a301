/*
 * Shows one number as a frame, a bar width and a text. setPercentage() and the tween of
 * advanceTo() both change that number and then redraw all three.
 */
#include "game/kit/Loaders.h"

#include "engine/core/Text.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace vevizir::inline kit {

namespace {
constexpr double FULL_BAR_WIDTH = 430;
}

LoaderWidget::LoaderWidget(std::string_view className) : Clip(className) {
    takesInput = childrenTakeInput = false;
    updateLoadPercentageAmount();
}

void LoaderWidget::setPercentage(double percentage) {
    // This ends a fade begun by fadeOut() as well, so set the percentage before fading.
    killTweensOf(*this);
    _currentLoadPercentage = percentage;
    updateLoadPercentageAmount();
}

void LoaderWidget::advanceTo(double percentage) {
    tween(*this, 0.5s).value(_currentLoadPercentage, percentage).ease(Ease::linear).onUpdate([this] {
        updateLoadPercentageAmount();
    });
}

void LoaderWidget::fadeOut(Callback onFaded) {
    tween(*this, 0.75s).alpha(0).delay(1s).onComplete(std::move(onFaded));
}

void LoaderWidget::updateLoadPercentageAmount() {
    // Only the display is clamped; the stored number stays as given. 42.7 shows frame 43, a bar
    // 183.61 wide and the text 42%.
    const double percentage = std::clamp(_currentLoadPercentage, 0.0, 100.0);
    const int whole = toInt32(percentage);
    stopAt(whole + 1);
    loaderBar.setWidth(percentage * FULL_BAR_WIDTH / 100);
    loadPercentageTxt.setText(fmt::format("{}%", whole));
}

} // namespace vevizir::inline kit
