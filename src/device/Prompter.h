#pragma once

#include "engine/core/Owner.h"

#include <deque>
#include <optional>
#include <string>

namespace vevizir::device {

// How a stand-in's dialog ends. A person can only accept or cancel; failing is for tests.
enum class Outcome { accepted, cancelled, failed };

// When set, a dialog ends this way in the next turn and shows no panel.
using ScriptedOutcome = std::optional<Outcome>;

struct Prompt {
    std::string title;
    std::string heading;
    std::string body;
    std::string note; // says what is only simulated
    std::string okLabel;
    bool cancellable = true;
};

// Shows the stand-ins' dialogs above the game, one at a time. Their buttons are dialogOkBtn and dialogCancelBtn.
class Prompter final : public Owner {
public:
    using Reply = std::function<void(Outcome)>;

    ~Prompter() override;

    // The reply never runs inside this call, nor after the asker has ended.
    void ask(Owner& asker, ScriptedOutcome script, Prompt prompt, Reply reply);

private:
    struct Question {
        OwnerRef asker;
        Prompt prompt;
        Reply reply;
    };

    void showNext();
    void close(Outcome outcome);

    std::deque<Question> _questions; // the first is on the screen
    std::shared_ptr<class DialogPanel> _panel;
};

} // namespace vevizir::device
