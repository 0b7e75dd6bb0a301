#pragma once

#include "game/slot/welcome/WelcomeScreen.h"

namespace vevizir::slot {

// The top layer of the slot. On a first visit it shows the arrival bonus, and starts play on a tap or by itself.
class WelcomeScreenHolder final : public Sprite {
public:
    void instantiateWelcomeScreen(unsigned bonusTokens, double bonusCoins, const ClassDomain& domain);

private:
    void onClick(const DisplayObject* target);
    void announceTokens();
    void startPlaying();

    std::shared_ptr<WelcomeScreen> _screen;
    double _currentTokenBonus = 0;
    bool _tokensAnnounced = false;
    bool _playStarted = false;
};

} // namespace vevizir::slot
