/*
 * Fades a notice in when work begins and out when it ends. show() and hide() each kill the running
 * tween first, so either may interrupt the other.
 */
#include "game/kit/ProcessNotifier.h"

#include "engine/tween/Tween.h"

namespace vevizir::inline kit {

namespace {
constexpr Millis FADE_TIME = 0.5s;
}

ProcessNotifier::ProcessNotifier() : Clip("ProcessNotifier") {
    childrenTakeInput = false;
    visible = false;
}

void ProcessNotifier::show(std::string_view text) {
    killTweensOf(*this);
    processStatusTxt.setText(text);
    _spinner.visible = true;
    alpha = 0;
    visible = true;
    tween(*this, FADE_TIME).alpha(1);
}

void ProcessNotifier::hide(std::string_view text, bool fade, Callback onHidden, Millis pause) {
    killTweensOf(*this);
    processStatusTxt.setText(text);
    _spinner.visible = false;
    // A fade-in may have been cut short, and the closing text needs full opacity.
    alpha = 1;

    const Callback finish = [this, onHidden = std::move(onHidden)] {
        // Hidden before the callback runs, so that a callback may call show() and the notice stays
        // visible.
        visible = false;
        if (onHidden) onHidden();
    };
    if (fade) tween(*this, FADE_TIME).alpha(0).delay(pause).onComplete(finish);
    else finish();
}

void ProcessNotifier::keepToBox() {
    hitArea = shared(_box);
    backgroundMc.visible = false;
}

} // namespace vevizir::inline kit
