#pragma once

#include "game/slot/welcome/WelcomeScreen.h"

namespace vevizir::slot {

// The top layer of the slot. On a first visit it shows the arrival bonus, and starts play on a tap or by itself.
class WelcomeScreenHolder final : public Sprite {
public:
    void instantiateWelcomeScreen(unsigned bonusTokens, double bonusCoins, const ClassDomain& domain);
    // Raises USER_TOKENS_AMOUNT_INCREASED, at most once; the mediator fills in the balance.
    void announceTokens();

private:
    void onClick(const DisplayObject* target);
    void startPlaying();

    std::shared_ptr<ISlotWelcomeScreen> _screen;
    double _currentTokenBonus = 0;
    bool _tokensAnnounced = false;
    bool _playStarted = false;
};

} // namespace vevizir::slot
