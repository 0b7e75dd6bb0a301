#pragma once

#include "engine/framework/Actor.h"
#include "game/event/ClientEvent.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/shell/module/ModuleInfo.h"

// Each loader makes one feature's view and announces it, for the entry view's mediator to place.
namespace vevizir::shell {

class ModuleLoaderServiceAbstract : public Actor {
protected:
    template <class View>
    void announce(const EventType& loaded) const {
        contextBus.send(loaded, {key::module = std::make_shared<View>()});
    }
};

// The interface of a loader that needs to be told nothing; `Module` only tells one from another.
template <class Module>
class IModuleLoaderService {
public:
    virtual ~IModuleLoaderService() = default;
    virtual void loadModule() = 0;
};

template <class Module>
class ModuleLoaderService : public ModuleLoaderServiceAbstract, public IModuleLoaderService<Module> {};

// For a module that has no view to make.
template <class Module>
class EmptyModuleLoaderService final : public ModuleLoaderService<Module> {
public:
    void loadModule() override {}
};

using IDestinationsModuleLoaderService = IModuleLoaderService<DestinationSelectorModuleInfo>;
class DestinationsModuleLoaderService final : public ModuleLoaderService<DestinationSelectorModuleInfo> {
public:
    void loadModule() override;
};

using ISlotModuleLoaderService = IModuleLoaderService<SlotModuleInfo>;
class SlotModuleLoaderService final : public ModuleLoaderService<SlotModuleInfo> {
public:
    void loadModule() override;
};

using IFriendsLeaderboardModuleLoaderService = IModuleLoaderService<FriendsLeaderboardModuleInfo>;
class FriendsLeaderboardModuleLoaderService final : public ModuleLoaderService<FriendsLeaderboardModuleInfo> {
public:
    void loadModule() override;
};

using IRecentWinnerModuleLoaderService = IModuleLoaderService<RecentWinnerModuleInfo>;
class RecentWinnerModuleLoaderService final : public ModuleLoaderService<RecentWinnerModuleInfo> {
public:
    void loadModule() override;
};

// The slot makes the bonus game's view itself, when it hears that it may.
using IBonusGameModuleLoaderService = IModuleLoaderService<BonusGameModuleInfo>;
class BonusGameModuleLoaderService final : public ModuleLoaderService<BonusGameModuleInfo> {
public:
    void loadModule() override { moduleBus.send(ClientEvent::BONUS_GAME_MODULE_LOADED, {key::module = nullptr}); }
};

using IBuyCoinsModuleLoaderService = IModuleLoaderService<BuyCoinsModuleInfo>;
using BuyCoinsModuleLoaderService = EmptyModuleLoaderService<BuyCoinsModuleInfo>;

using IClosestPlayerModuleLoaderService = IModuleLoaderService<ClosestPlayerModuleInfo>;
using ClosestPlayerModuleLoaderService = EmptyModuleLoaderService<ClosestPlayerModuleInfo>;

using ISocialBarModuleLoaderService = IModuleLoaderService<SocialBarModuleInfo>;
using SocialBarModuleLoaderService = EmptyModuleLoaderService<SocialBarModuleInfo>;

class IShoppingModuleLoaderService {
public:
    virtual ~IShoppingModuleLoaderService() = default;
    virtual void loadModule(ShoppingType shoppingType) = 0;
};

// Also sees to it that the booster bar gets its inventory: from the model, or else from the server.
class ShoppingModuleLoaderService final : public ModuleLoaderServiceAbstract, public IShoppingModuleLoaderService {
public:
    void loadModule(ShoppingType shoppingType) override;

private:
    void supplyGameInventory() const;

    Inject<ShoppingModel> shopping{*this};
};

} // namespace vevizir::shell
