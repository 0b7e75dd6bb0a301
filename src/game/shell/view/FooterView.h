#pragma once

#include "game/shell/view/StartUpScreens.h"

namespace vevizir::shell {

using LeaderboardButton = VTButton;

// Invites a guest to log in, where the friends strip would stand.
class InternalLoginDisplay final : public Clip {
public:
    InternalLoginDisplay() : Clip("InternalLoginDisplay") {}

    FacebookLoginButton& facebookLoginBtn = bind<FacebookLoginButton>("facebookLoginBtn");
};

// The band at the foot of the lobby with the friends strip, which also carries the booster bar beside the slot.
class FooterView final : public Sprite {
public:
    FooterView();

    // A first-timer finds the strip in its place; for others it flies in. A second strip is ignored.
    void addFriendsLeaderboardToStage(std::shared_ptr<DisplayObject> strip, bool firstTimer);
    // The first bar stays for the whole run: a later one only makes it start over, by RESET_GAMESHOP_DISPLAY.
    void addGameshopToStage(std::shared_ptr<DisplayObject> bar);
    void showFacebookLoginScreen();
    // Lets go of all that was added, and is then ready for the next context.
    void destroy();

    const std::shared_ptr<Sprite> gameshopHolder = add<Sprite>();
    const std::shared_ptr<Sprite> leaderboardHolder = add<Sprite>();
    std::shared_ptr<Sprite> friendsLeaderboardHolder;
    std::shared_ptr<LeaderboardButton> leaderboardButton;

private:
    void init();

    std::shared_ptr<InternalLoginDisplay> _loginPanel;
};

} // namespace vevizir::shell
