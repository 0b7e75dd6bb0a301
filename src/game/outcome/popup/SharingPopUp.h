#pragma once

#include "game/event/ClientEvent.h"
#include "game/event/SocialEvent.h"
#include "game/kit/Buttons.h"
#include "game/model/game/GameModel.h"
#include "game/outcome/popup/WinPopUp.h"

namespace vevizir::outcome {

// The clip of a pop-up that can share: a main button, a small close button and the share box, which starts ticked.
class SharingClip : public Clip {
public:
    explicit SharingClip(std::string_view className, std::string_view mainButtonName = "shareBtn",
                         std::string_view closeButtonName = "closeBtn");

    VTButton& mainButton;
    VTButton& closeButton;
    ShareCheckBox& shareCheckBox = bind<ShareCheckBox>("shareCheckBox");
    Clip& shareCheckBoxBkg = part("shareCheckBoxBkg");

protected:
    // Fetches a picture into a part's bounds. One that cannot be had leaves the part empty.
    void showPicture(std::string_view placeholderName, const std::string& location) const;
};

// A pop-up that waits for the player, who closes it or shares the achievement on the way out.
class SharingPopUp : public WinPopUp {
public:
    // For a guest, who cannot post: the main button stays, and only closes.
    void hideShareChkbox();

    const EventType hideType;

protected:
    // The share type also labels the pop-up's tracking actions.
    SharingPopUp(const EventType& hideType, std::string shareType)
        : hideType(hideType), _shareType(std::move(shareType)) {}

    template <class Art>
    Art& place() {
        const auto clip = add<Art>();
        wire(*clip);
        return *clip;
    }

    // The buttons, and the share box with its background unless that is hidden for good.
    std::vector<DisplayObject*> controls() const;
    void setControlsVisible(bool shown) const;

    virtual void onMainButton();
    virtual void onCloseButton();
    // Adds what the view knows of the post; the mediator adds the rest.
    virtual Event describe(const Event& share) const { return share; }

    void shareIfTicked();
    void trackClose(std::string label);

private:
    void wire(SharingClip& clip);

    std::string _shareType;
    SharingClip* _controls = nullptr;
    bool _hideShareBox = false;
};

// Carries a sharing pop-up's events to the buses.
template <class View>
class SharingPopUpMediator : public WinPopUpMediator<View> {
protected:
    // Adds what the models know of the post.
    virtual Event complete(const Event& share) const { return share; }
    // Starts the pop-up's own timers.
    virtual void onShown() {}

private:
    Inject<GameModel> game{*this};

    void onRegister() final {
        this->relay(this->view, this->contextBus, {this->view->hideType});
        this->relay(this->view, this->moduleBus, {ClientEvent::CLIENT_TRACK_EVENT});
        this->onView(SocialEvent::SHARE_ACHIEVEMENT,
                     [this](const Event& share) { this->moduleBus.send(complete(share)); });
        if (game->isGuest) this->view->hideShareChkbox();
        onShown();
    }
};

} // namespace vevizir::outcome
