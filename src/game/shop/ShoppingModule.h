#pragma once

#include "engine/framework/Mediator.h"
#include "game/event/PayloadTypes.h"
#include "game/kit/PanelNoTitleBar.h"
#include "game/kit/ProcessNotifier.h"

namespace vevizir::shop {

class CollectionsView;
class GameshopView;
class ShoppingModule;

// What a shopping module of one kind puts into itself when its creation is complete.
class ShoppingState {
public:
    explicit ShoppingState(ShoppingModule& module) : _module(module) {}
    virtual ~ShoppingState() = default;

    virtual void initializeState() = 0;

protected:
    ShoppingModule& _module;
};

class GameshopState final : public ShoppingState {
public:
    using ShoppingState::ShoppingState;
    void initializeState() override;
};

class GiftshopState final : public ShoppingState {
public:
    using ShoppingState::ShoppingState;
    void initializeState() override;
};

// The shop as the shell places it: a holder of the booster bar or of the collections screen, by its kind.
class ShoppingModule final : public PopUpContent {
public:
    // To be set before the module is placed. NONE leaves the state as it was.
    void setShoppingType(ShoppingType kind);
    ShoppingType shoppingType() const { return _shoppingType; }
    bool showAsPopUp = false;

    void createGameshopDisplay();
    void createGiftshopDisplay();

    void showInitialView() { showGiftshop(); }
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

    ShoppingType _shoppingType = ShoppingType::NONE;
    std::unique_ptr<ShoppingState> _state;
    std::shared_ptr<ProcessNotifier> _notifier;
};

using IShoppingModule = ShoppingModule;

// Ends the module's notice when what it waits for has ended, and tells the module of unlocked destinations.
class ShoppingModuleMediator final : public Mediator<ShoppingModule> {
    void onRegister() override;
};

} // namespace vevizir::shop
