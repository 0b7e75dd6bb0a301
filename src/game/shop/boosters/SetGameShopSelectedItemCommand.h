#pragma once

#include "engine/framework/Command.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/model/user/UserModel.h"

namespace vevizir::shop {

// Arms a booster for the next spins, or disarms it. One that the player neither owns nor can pay for is turned down.
class SetGameShopSelectedItemCommand final : public Command {
    Inject<ShoppingModel> shopping{*this};
    Inject<UserModel> user{*this};

    void execute(const Event& event) override;
    // By type, so a souvenir of any destination serves at every other.
    std::shared_ptr<GiftItemVO> findOwnedBooster(std::string_view boosterType) const;
    void turnDown(bool silently);
};

} // namespace vevizir::shop
