#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/PopUpView.h"
#include "game/kit/ProcessNotifier.h"

// What the shop's two pop-ups have in common.
namespace vevizir::shop {

// A button with the four states, which is enabled from the start.
class ShopButton : public HoverButton {
public:
    explicit ShopButton(ClipClass clipClass) : HoverButton(std::move(clipClass)) { HoverButton::setEnable(true); }
};

using ClosePopUpButton = ShopButton;
using CollectionBackButton = ShopButton;
using BuyPackageButton = ShopButton;

// A panel that dims the stage and fades in. Its mediator puts a screen into it.
class ShopPanel : public PopUpView {
public:
    ShopPanel() { dimStage(); }

private:
    void onAddedToStage() override;
};

// A drawn screen with a close button and a busy notice, hosted by a panel.
class ShopScreen : public Clip {
public:
    void setOwner(DisplayObject& owner) { _owner = shared(owner); }
    std::shared_ptr<DisplayObject> panelOwner() const { return _owner.lock(); }
    void showProcessNotifier(std::string_view text) { notifier.show(text); }

    ClosePopUpButton& closeButton = bind<ClosePopUpButton>("closeButton");
    ProcessNotifier& notifier = bind<ProcessNotifier>("processNotifierMc");

protected:
    // A tap on the close button raises BUTTON_CLICKED and then the hide event.
    ShopScreen(std::string_view className, const EventType& hideType);

    void close();

private:
    EventType _hideType;
    std::weak_ptr<DisplayObject> _owner;
};

} // namespace vevizir::shop
