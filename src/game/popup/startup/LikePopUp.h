#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

namespace vevizir::inline model {
class GameModel;
}

namespace vevizir::popup {

class LikePopUpDisplay final : public Clip {
public:
    LikePopUpDisplay() : Clip("LikePopUpDisplay") {}

    VTButton& closeBtn = bind<SmallCloseButton>("closeBtn");
};

// Frames the like box that a hosting web page lays over the game.
class LikePopUpView final : public PopUpView {
public:
    const std::shared_ptr<LikePopUpDisplay> likePopUpDisplay = std::make_shared<LikePopUpDisplay>();

private:
    void onCreationComplete() override;
};

// Also closes the pop-up when the page has been liked.
class LikePopUpMediator final : public PopUpMediator<LikePopUpView> {
    void onRegister() override;
};

// A guest cannot like the page, and goes on to the promotion.
class ShowLikePopUpCommand final : public PopUpCommand {
    Inject<GameModel> game{*this};

    void execute(const Event&) override;
};

} // namespace vevizir::popup
