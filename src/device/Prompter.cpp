/*
 * Queues the questions and shows the first as a panel on the stage's device layer. A click closes
 * the panel, brings up the next question and then answers the asker. A scripted outcome passes the
 * queue by.
 */
#include "device/Prompter.h"

#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

namespace vevizir::device {

// Covers the whole stage, so the game beneath takes no taps.
class DialogPanel final : public Clip {
public:
    explicit DialogPanel(const Prompt& prompt) : Clip("DeviceDialog") {
        field("titleTxt").setText(prompt.title);
        field("headingTxt").setText(prompt.heading);
        field("bodyTxt").setText(prompt.body);
        field("noteTxt").setText(prompt.note);
        field("okTxt").setText(prompt.okLabel);
        cancelBtn.visible = prompt.cancellable;
        okBtn.handCursor = cancelBtn.handCursor = true;
    }

    Clip& okBtn = part("dialogOkBtn");
    Clip& cancelBtn = part("dialogCancelBtn");
};

Prompter::~Prompter() {
    if (_panel) _panel->removeFromParent();
}

void Prompter::ask(Owner& asker, ScriptedOutcome script, Prompt prompt, Reply reply) {
    if (script) {
        // The timer is the asker's own, not the prompter's.
        asker.after(0ms, std::bind_front(std::move(reply), *script));
        return;
    }
    _questions.push_back({asker, std::move(prompt), std::move(reply)});
    showNext();
}

void Prompter::showNext() {
    if (_panel || _questions.empty()) return;
    _panel = Stage::current().deviceLayer->add<DialogPanel>(_questions.front().prompt);
    _panel->setDepth(1); // above any web view
    listen(_panel->okBtn, PointerEvent::CLICK, [this] { close(Outcome::accepted); });
    listen(_panel->cancelBtn, PointerEvent::CLICK, [this] { close(Outcome::cancelled); });
}

void Prompter::close(Outcome outcome) {
    // Moved out first, since `pop_front` destroys the entry.
    const Question question = std::move(_questions.front());
    _questions.pop_front();
    // `showNext` returns while `_panel` is set, so it must be null by then.
    std::exchange(_panel, nullptr)->removeFromParent();
    showNext();
    // Last, because the reply may ask again: if another question was waiting, it is already up and
    // the new one goes behind it.
    question.asker.call([&] { question.reply(outcome); });
}

} // namespace vevizir::device
