#pragma once

#include "game/event/PayloadTypes.h"
#include "game/kit/PanelNoTitleBar.h"

namespace vevizir::inline kit {
class ProcessNotifier;
}

namespace vevizir::shop {

class GameshopView;

// The shop as the shell places it: a holder whose content depends on its kind.
class ShoppingModule final : public PopUpContent {
public:
    // To be set before the module is placed.
    ShoppingType shoppingType = ShoppingType::NONE;

    std::shared_ptr<GameshopView> gameshopView;

private:
    void onCreationComplete() override;
};

using IShoppingModule = ShoppingModule;

} // namespace vevizir::shop
