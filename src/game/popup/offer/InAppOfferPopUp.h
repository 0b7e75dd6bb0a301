#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"
#include "game/model/game/Settings.h"

namespace vevizir::device {
class IWebView;
}

namespace vevizir::inline model {
class GameModel;
}

namespace vevizir::popup {

class InAppOfferPopUpDisplay final : public Clip {
public:
    InAppOfferPopUpDisplay() : Clip("InAppOfferPopUpDisplay") {}

    VTButton& closeBtn = bind<SmallCloseButton>("closeBtn");
};

// Frames a page of an outside ad network. That page is not ours: it cannot lead the web view anywhere else, and can
// only hand store links to the device or take itself away.
class InAppOfferPopUpView final : public PopUpView {
public:
    explicit InAppOfferPopUpView(OfferBarSettings account) : _account(std::move(account)) {}

    // Loads the page of that placement, as soon as the panel is created.
    void setPlacementType(std::string_view placementType);
    void close();

    const std::shared_ptr<InAppOfferPopUpDisplay> inAppOfferPopUpDisplay = std::make_shared<InAppOfferPopUpDisplay>();

private:
    void onCreationComplete() override;
    void onRemovedFromStage() override { releaseWebView(); }
    const std::string& placementIdOf(std::string_view placementType) const;
    void loadPage(const std::string& address);
    void onLocation(const std::string& location);
    void releaseWebView();

    OfferBarSettings _account;
    std::shared_ptr<device::IWebView> _webView;
};

class InAppOfferPopUpMediator final : public PopUpMediator<InAppOfferPopUpView> {
    void onRegister() override;
};

// Does nothing unless the configuration allows ads.
class ShowInAppOfferPopUpCommand final : public PopUpCommand {
    Inject<GameModel> game{*this};
    Inject<Settings> settings{*this};

    void execute(const Event& event) override;
};

} // namespace vevizir::popup
