#pragma once

#include "engine/framework/Mediator.h"
#include "game/event/PayloadTypes.h"
#include "game/kit/PanelNoTitleBar.h"
#include "game/kit/ProcessNotifier.h"

namespace vevizir::shop {

class CollectionsView;
class GameshopView;

// The shop as the shell places it: a holder of the booster bar or of the collections screen, by its kind.
class ShoppingModule final : public PopUpContent {
public:
    // To be set before the module is placed.
    ShoppingType shoppingType = ShoppingType::NONE;
    bool showAsPopUp = false;

    // Without a destination the collections show their grid.
    void showGiftshop(const DestinationVO* destination = nullptr);
    void showGameshop();
    void hideDisplays();
    // The booster bar follows an unlock by itself.
    void unlockDestination();

    void showProcessNotifier(std::string_view text);
    // Does nothing while the notice is hidden.
    void hideProcessNotifier(std::string_view text, bool fade = true);

    // The one of its kind exists once its creation is complete.
    std::shared_ptr<GameshopView> gameshopView;
    std::shared_ptr<CollectionsView> collectionsShopView;

private:
    void onCreationComplete() override;
    void createGameshopDisplay();
    void createGiftshopDisplay();

    std::shared_ptr<ProcessNotifier> _notifier;
};

using IShoppingModule = ShoppingModule;

// Ends the module's notice when what it waits for has ended, and tells the module of unlocked destinations.
class ShoppingModuleMediator final : public Mediator<ShoppingModule> {
    void onRegister() override;
};

} // namespace vevizir::shop
