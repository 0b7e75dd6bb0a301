#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

#include <optional>

namespace vevizir::inline model {
class DestinationModel;
class UserModel;
struct CurrencySaleVO;
} // namespace vevizir::inline model

namespace vevizir::inline service {
class ISocialService;
}

namespace vevizir::popup {

// A sale as it is presented.
struct SaleOffer {
    std::string_view kind; // one of CurrencySaleVO's types
    std::shared_ptr<const CurrencySaleVO> sale;
    std::string artAddress;
};

class CurrencySalePopUpDisplay final : public Clip {
public:
    CurrencySalePopUpDisplay() : Clip("CurrencySalePopUpDisplay") {}

    Clip& salePlaceholderMc = part("salePlaceholderMc");
    Clip& unavailableMc = part("unavailableMc");
    TextField& descriptionTxt = field("descriptionTxt");
    VTButton& buyBtn = bind<HoverButton>("buyBtn");
    VTButton& closeBtn = bind<SmallCloseButton>("closeBtn");
};

// Offers one discounted package. The panel is a picture from the server, so a spinner shows until that has arrived.
class CurrencySalePopUpView final : public PopUpView {
public:
    CurrencySalePopUpView();

    void setData(const SaleOffer& offer);
    // Both are disabled while a purchase is pending.
    void enableButtons(bool enable);
    void close();

    bool isLevelUpSale = false;
    bool closeAndForget = false; // the close button continues no chain
    const std::shared_ptr<CurrencySalePopUpDisplay> currencySalePopUpDisplay = add<CurrencySalePopUpDisplay>();

private:
    void applyLayout(std::string_view variant);
    void loadArt(const std::string& address);
    void showSpinner();
    void showOffer();
    void showFailure();
    void buy();

    std::shared_ptr<const CurrencySaleVO> _sale;
    std::shared_ptr<DisplayObject> _spinner;
};

// Chooses the sale, and takes its purchase to the store.
class CurrencySalePopUpMediator final : public PopUpMediator<CurrencySalePopUpView> {
    Inject<UserModel> user{*this};
    Inject<DestinationModel> destinations{*this};
    Inject<ISocialService> social{*this};

    void onRegister() override;
    // Empty when the server has sent no such sale, or one without a picture.
    std::optional<SaleOffer> chooseOffer() const;
};

class ShowCurrencySalePopUpCommand final : public PopUpCommand {
    void execute(const Event& event) override;
};

} // namespace vevizir::popup
