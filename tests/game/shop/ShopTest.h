#pragma once

#include "engine/display/Clip.h"
#include "engine/ui/NumberFormat.h"
#include "game/model/Models.h"
#include "game/service/ServiceTest.h"

namespace vevizir {

// A returning player in the lobby, for whom Las Vegas and Paris are open.
class ShopTest : public ServiceTest {
protected:
    static constexpr int LAS_VEGAS = 0;
    static constexpr int PARIS = 1;

    void arrive(double tokens, std::optional<std::string> status = {}) {
        logIn();
        server().changePlayer(
            {.tokens = tokens, .level = 5, .frequentFlyerStatus = std::move(status), .firstTimer = false});
        quit();
        enterLobby();
    }

    void press(std::string_view path, Millis pause = 100ms) {
        // A badge's announcement may hang over the part for a while.
        waitFor([&] { return canTap(path); });
        tap(path);
        wait(pause);
    }

    void send(const Event& event) {
        context().moduleBus.send(event);
        wait(100ms);
    }

    // In the model, and in the profile bar once it has counted up.
    void expectBalancesOfServer() {
        wait(4s);
        const server::PlayerSummary player = server().player();
        EXPECT_DOUBLE_EQ(user().coins, player.coins);
        EXPECT_DOUBLE_EQ(user().tokens, player.tokens);
        EXPECT_EQ(text("ProfileBarView/coinsAmountTxt"), formatNumber(player.coins, 2));
        EXPECT_EQ(text("ProfileBarView/tokensAmountTxt"), formatNumber(player.tokens, 2));
    }

    std::string state(std::string_view path) { return std::string(dynamic_cast<Clip&>(find(path)).currentLabel()); }
    UserModel& user() { return model<UserModel>(); }
    ShoppingModel& shopping() { return model<ShoppingModel>(); }
};

} // namespace vevizir
