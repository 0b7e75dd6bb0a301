#pragma once

#include "engine/framework/Mediator.h"
#include "game/bonusgame/screens/ScreenHolder.h"

namespace vevizir::bonusgame {

// The package's welcome screen.
class IBonusGameWelcomeScreen final : public Clip {
public:
    using Clip::Clip;

    IGameButton& playButton = bind<HoverButton>("playBtn");
};

// Covers the first level, which is live already, until the player presses play. Raises START_GAME then.
class WelcomeScreenHolder final : public ScreenHolder {
public:
    void instantiateWelcomeScreen(const ClassDomain& domain);

private:
    std::shared_ptr<IBonusGameWelcomeScreen> _art;
};

class WelcomeScreenMediator final : public Mediator<WelcomeScreenHolder> {
    void onRegister() override;
};

} // namespace vevizir::bonusgame
