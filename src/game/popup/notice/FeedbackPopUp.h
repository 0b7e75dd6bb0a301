#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

namespace vevizir::popup {

// Its field holds a prompt until the player taps it.
class FeedbackPopUpDisplay final : public Clip {
public:
    FeedbackPopUpDisplay();

    TextField& feedbackMessageTxt = field("feedbackMessageTxt");
    VTButton& closeBtn = bind<SmallCloseButton>("closeBtn");
    VTButton& sendBtn = bind<HoverButton>("sendBtn");
};

// A form for a free message to the makers of the game.
class FeedbackPopUpView final : public PopUpView {
public:
    const std::shared_ptr<FeedbackPopUpDisplay> feedbackPopUpDisplay = add<FeedbackPopUpDisplay>();

private:
    void onCreationComplete() override;
    void allowSending();
    void send();
};

using FeedbackPopUp = FeedbackPopUpView;

class FeedbackPopUpMediator final : public PopUpMediator<FeedbackPopUpView> {
    void onRegister() override;
};

class ShowFeedbackPopUpCommand final : public PopUpCommand {
    void execute(const Event&) override;
};

} // namespace vevizir::popup
