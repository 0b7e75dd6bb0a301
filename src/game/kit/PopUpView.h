#pragma once

#include "engine/framework/Mediator.h"
#include "game/event/SoundEvent.h"
#include "game/kit/PanelNoTitleBar.h"

#include <vector>

namespace vevizir::inline kit {

class IGameButton;

// What pop-ups have in common: buttons that sound, closing on one press only, data that may come before or after the
// creation, and the entrance.
class PopUpView : public PanelNoTitleBar {
protected:
    // Enables the button. It sounds when the pointer comes over it and when it is tapped; then `action` runs.
    void onTap(IGameButton& button, Callback action);
    // The same for a button that ends the pop-up: the first tap on any of these makes all of them deaf.
    void onClosingTap(IGameButton& button, Callback action);
    // A closing button that raises this hide event and nothing else.
    void closeOn(IGameButton& button, const EventType& hideType);
    void soundOver(DisplayObject& button);

    // Runs `work` now, or right after `onCreationComplete` if that is still to come.
    void whenCreated(Callback work);

    // Darkens all that lies beneath, wherever the panel is and however it is scaled. Adds nothing to the panel's size.
    void dimStage();
    // From half size and clear, about the panel's centre, to rest at `offset` from where the panel is now.
    void bounceIn(Millis duration, Point offset);

private:
    std::vector<IGameButton*> _closingButtons; // parts of the view
};

// The mediator of a PopUpView.
template <class View>
class PopUpMediator : public Mediator<View> {
protected:
    void relayButtonSounds() {
        this->relay(this->view, this->moduleBus, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
    }
};

} // namespace vevizir::inline kit
