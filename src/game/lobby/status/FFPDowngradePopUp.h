/*
 * Declares the display, view and mediator of the downgrade warning, and the command that shows it.
 * The view owns its display from construction on, so setData has parts to write to, and the
 * mediator passes it a Membership made from the two injected models.
 */
#pragma once

#include "game/kit/DayTimeCounter.h"
#include "game/kit/FilterApplicator.h"
#include "game/kit/FrequentFlyerCard.h"
#include "game/kit/Membership.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"
#include "game/kit/VTButton.h"

// The warning, at start-up, that the player's frequent-flyer status is about to run out.
namespace vevizir::lobby {

class FFPDowngradePopUpDisplay final : public Clip {
public:
    FFPDowngradePopUpDisplay() : Clip("FFPDowngradePopUpDisplay") {}

    // Each name given to bind or field has to match an instance in the clip's art, so renaming one
    // means changing both.
    FrequentFlyerCard& frequentFlyerCard = bind<FrequentFlyerCard>("frequentFlyerCard");
    DayTimeCounter& dayTimeCounter = bind<DayTimeCounter>("dayTimeCounter");
    FilteredText expiresInTxt{field("expiresInTxt")};
    FilteredText milesNeededTxt{field("milesNeededTxt")};
    // Bound as a HoverButton, but used through VTButton.
    VTButton& closeBtn = bind<HoverButton>("closeBtn");
    VTButton& viewDetailsBtn = bind<VTButton>("viewDetailsBtn");
};

class FFPDowngradePopUpView final : public PopUpView {
public:
    void setData(const Membership& membership);

private:
    void onCreationComplete() override;
    void close();

    std::shared_ptr<FFPDowngradePopUpDisplay> _display = add<FFPDowngradePopUpDisplay>();
};

class FFPDowngradePopUpMediator final : public PopUpMediator<FFPDowngradePopUpView> {
    Inject<UserModel> user{*this};
    Inject<GameModel> game{*this};

    void onRegister() override;
};

using ShowFrequentFlyerDowngradeAlertPopUpCommand = ShowPopUp<FFPDowngradePopUpView>;

} // namespace vevizir::lobby
