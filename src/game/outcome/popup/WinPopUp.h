#pragma once

#include "engine/core/Failure.h"
#include "engine/framework/Mediator.h"
#include "game/event/SlotEvent.h"
#include "game/kit/PanelNoTitleBar.h"
#include "game/model/slot/SlotModel.h"

namespace vevizir::outcome {

// A modal pop-up of the outcome chain: a clip in stage coordinates, over the dimmed slot.
class WinPopUp : public PanelNoTitleBar {
protected:
    WinPopUp();
};

// What the mediators of the chain's pop-ups share. Their timers count from the moment the clip is in place.
template <class View>
class WinPopUpMediator : public Mediator<View> {
protected:
    // The pause between the clip's start and its figures, in which the title lands.
    static constexpr Millis COUNT_DELAY = 500ms;

    Inject<SlotModel> slot{*this};

    const SpinResultVO& result() const { return require(slot->spinResult(), "the spin result"); }

    // For a pop-up without buttons that must not stand in the way: it goes after a while, and at once for a new spin
    // or when the slot closes.
    void hideUnasked(const EventType& hideType) {
        constexpr Millis SHOWN_FOR = 6000ms;
        // Ahead of the slot's teardown, which unmaps the hide command.
        constexpr int BEFORE_TEARDOWN = 10;

        const auto makeWay = [this, hideType] {
            this->contextBus.send(this->view->hideEvent(hideType, {key::isSpinClick = true}));
        };
        this->contextBus.on(SlotEvent::REQUEST_SPIN, makeWay);
        this->moduleBus.on(SlotEvent::CLOSE_SLOT, makeWay, BEFORE_TEARDOWN);
        this->after(SHOWN_FOR, [this, hideType] { this->contextBus.send(this->view->hideEvent(hideType)); });
    }
};

} // namespace vevizir::outcome
