#pragma once

#include "game/kit/Loaders.h"
#include "game/kit/VTButton.h"

namespace vevizir::shell {

using FacebookLoginButton = HoverButton;
using PlayAsGuestButton = HoverButton;

// The first screen. Its buttons wait for the configuration, without which no login can be requested.
class LoginSelectorDisplay final : public Clip {
public:
    LoginSelectorDisplay() : Clip("LoginSelectorDisplay") {
        for (VTButton* button : {&facebookLoginBtn, &playAsGuestBtn}) {
            button->setEnable(true);
            button->visible = false;
        }
    }

    void offerChoice() {
        playFrom("start");
        facebookLoginBtn.visible = playAsGuestBtn.visible = true;
    }

    FacebookLoginButton& facebookLoginBtn = bind<FacebookLoginButton>("facebookLoginBtn");
    PlayAsGuestButton& playAsGuestBtn = bind<PlayAsGuestButton>("playAsGuestBtn");
    Clip& flightAttendantMc = part("flightAttendantMc");
};

// Covers the stage from the login until the game is ready.
class MainLoaderWidget final : public LoaderWidget {
public:
    MainLoaderWidget() : LoaderWidget("MainLoaderWidget") {}
};

} // namespace vevizir::shell
