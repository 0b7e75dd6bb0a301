#pragma once

#include "engine/framework/Command.h"
#include "engine/ui/PopUpLayer.h"

namespace vevizir::inline kit {

// Base of the commands that show and hide pop-ups. There is no queue: a new pop-up goes on top of whatever is shown.
class PopUpCommand : public Command {
protected:
    // Adds the pop-up and makes its mediator, which starts when the pop-up's creation is complete.
    void show(const std::shared_ptr<DisplayObject>& popUp, Modality modality = Modality::modal) const;
    // Removes the pop-up that a hide event names, if any, with its backdrop and its mediators.
    static void hide(const Event& hideEvent);
};

// The show command of a pop-up that needs nothing from its event: `using ShowFooCommand = ShowPopUp<FooView>;`
template <class View>
class ShowPopUp final : public PopUpCommand {
    void execute(const Event&) override { show(std::make_shared<View>()); }
};

} // namespace vevizir::inline kit
