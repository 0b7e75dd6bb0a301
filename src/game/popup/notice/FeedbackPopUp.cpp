/*
 * Opens a feedback form that can be sent only after the player has been in its text field. The
 * first focus clears the prompt and enables the send button; a click then raises the message and
 * the hide event, which the mediator relays to the context bus.
 */
#include "game/popup/notice/FeedbackPopUp.h"

#include "engine/display/DisplayEvents.h"
#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"
#include "game/event/Events.h"

namespace vevizir::popup {

namespace {

constexpr std::string_view PROMPT = "Please let us know what you think about the game, what you like and what you "
                                    "would like to see different.\n\n[click here to start typing]";
// Has to remain a part of PROMPT, word for word, or the prompt would no longer be recognised and
// cleared.
constexpr std::string_view PROMPT_MARK = "click here to start typing";
constexpr double RESTING_Y = 220;

} // namespace

FeedbackPopUpDisplay::FeedbackPopUpDisplay() : Clip("FeedbackPopUpDisplay") {
    feedbackMessageTxt.setText(PROMPT);
    listen(feedbackMessageTxt, InputEvent::FOCUS_IN, [this] {
        // Focus can come more than once. Text without the mark is the player's own and is kept.
        if (feedbackMessageTxt.text().find(PROMPT_MARK) != std::string::npos) feedbackMessageTxt.setText("");
    });
}

void FeedbackPopUpView::onCreationComplete() {
    dimStage();
    alpha = 0;
    tween(*this, 1s).alpha(1).y(RESTING_Y).delay(0.5s).ease(Ease::bounceOut);

    closeOn(feedbackPopUpDisplay->closeBtn, ClientEvent::HIDE_FEEDBACK_POP_UP);
    feedbackPopUpDisplay->sendBtn.setEnable(false);
    soundOver(feedbackPopUpDisplay->sendBtn);
    // Until this first focus the send button has no click listener, so the untouched prompt cannot
    // be sent as a message.
    listen(feedbackPopUpDisplay->feedbackMessageTxt, InputEvent::FOCUS_IN, [this] { allowSending(); });
}

void FeedbackPopUpView::allowSending() {
    // Dropped first, so that a later focus does not add a second click listener to the send
    // button.
    unlisten(feedbackPopUpDisplay->feedbackMessageTxt);
    feedbackPopUpDisplay->sendBtn.setEnable(true);
    listen(feedbackPopUpDisplay->sendBtn, PointerEvent::CLICK, [this] { send(); });
}

void FeedbackPopUpView::send() {
    const std::string message = feedbackPopUpDisplay->feedbackMessageTxt.text();
    // An empty message leaves the form open and its buttons working.
    if (message.empty()) return;

    // Both buttons go deaf before anything is raised, so a second tap can neither send the message
    // again nor hide the form twice.
    unlisten(feedbackPopUpDisplay->sendBtn);
    unlisten(feedbackPopUpDisplay->closeBtn);
    raise(SoundEvent::BUTTON_CLICKED);
    raise(ClientEvent::SEND_FEEDBACK, {key::feedbackMessage = message});
    raise(hideEvent(ClientEvent::HIDE_FEEDBACK_POP_UP));
}

void FeedbackPopUpMediator::onRegister() {
    relay(view, contextBus, {ClientEvent::SEND_FEEDBACK, ClientEvent::HIDE_FEEDBACK_POP_UP});
    relayButtonSounds();
}

void ShowFeedbackPopUpCommand::execute(const Event&) {
    const auto view = std::make_shared<FeedbackPopUpView>();
    show(view);
    PopUpLayer::centerPopUp(*view);
}

} // namespace vevizir::popup
