#pragma once

#include "engine/display/Clip.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

namespace vevizir::popup {

class ErrorPopUpDisplay final : public Clip {
public:
    ErrorPopUpDisplay() : Clip("ErrorPopUpDisplay") {}

    TextField& titleTxt = field("titleTxt");
    TextField& messageTxt = field("messageTxt");
    TextField& contactUsTxt = field("contactUsTxt");
};

// Says that the game cannot go on, and has no button. Only the one about the internet ever closes: when that is back.
class ErrorPopUpView final : public PopUpView {
public:
    // Each is also the label of its illustration.
    static constexpr auto POP_UP_TYPE_ERROR = "pop_up_type_error";
    static constexpr auto POP_UP_TYPE_WIFI_ERROR = "pop_up_type_wifi_error";
    static constexpr auto POP_UP_TYPE_SESSION_EXPIRED = "pop_up_type_session_expired";

    // Title and message are HTML.
    void setText(std::string_view title, std::string_view message, bool showContact = true);

    std::string popUpType = POP_UP_TYPE_ERROR; // set before the pop-up is shown
    const std::shared_ptr<ErrorPopUpDisplay> errorPopUpDisplay = std::make_shared<ErrorPopUpDisplay>();

private:
    void onCreationComplete() override;
};

class ErrorPopUpMediator final : public Mediator<ErrorPopUpView> {
    void onRegister() override;
};

// The game server or the social network has failed. Its rows are one-shot, so each is reported once a run.
class HandleErrorCommand final : public PopUpCommand {
    void execute(const Event&) override;
};

// Shows the view that the connectivity watch has made, and will take away again.
class HandleWiFiErrorCommand final : public PopUpCommand {
    void execute(const Event& event) override;
};

class ShowSessionExpiredPopUpCommand final : public PopUpCommand {
    void execute(const Event&) override;
};

} // namespace vevizir::popup
