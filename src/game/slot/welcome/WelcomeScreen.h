#pragma once

#include "engine/display/TextField.h"
#include "game/kit/VTButton.h"
#include "game/slot/PackageClass.h"

namespace vevizir::slot {

// The package's greeting for a first visit.
class WelcomeScreen final : public Clip {
public:
    explicit WelcomeScreen(const ClassDomain& domain) : Clip(packageClip(domain, "welcome.WelcomeScreen")) {
        // A tap on the figures is a tap on the screen.
        _welcomeBonusMc.takesInput = false;
        _welcomeBonusMc.childrenTakeInput = false;
    }

    void setBonusTokens(std::string_view text) { _bonusTokensTxt.setText(text); }
    void setBonusCoins(std::string_view text) { _bonusCoinsTxt.setText(text); }

    // For a promotion in place of the bonus.
    void hideWelcomeBonus() { _welcomeBonusMc.visible = false; }
    void showPromotionMc() { part("promotionMc").visible = true; }
    Clip& externalAssetsPlaceholder = part("externalAssetsPlaceholderMc");

    IGameButton& playButton = bind<HoverButton>("playBtn");
    IGameButton& sendPostcardsButton = bind<HoverButton>("sendPostcardsBtn");
    IGameButton& sendSouvenirsButton = bind<HoverButton>("sendSouvenirsBtn");

private:
    Clip& _welcomeBonusMc = part("welcomeBonusMc");
    TextField& _bonusTokensTxt = field("bonusTokensTxt");
    TextField& _bonusCoinsTxt = field("bonusCoinsTxt");
};

using ISlotWelcomeScreen = WelcomeScreen;

} // namespace vevizir::slot
