/*
 * Gives names and types to the parts of the control bar's clip, so that HUDHolder can use them
 * without searching. The clip is built first, and then the members look up their parts in it by
 * name, in the order of their declaration. The names in quotes must match those in the package's
 * art.
 */
#pragma once

#include "engine/display/TextField.h"
#include "game/kit/FilterApplicator.h"
#include "game/kit/VTButton.h"
#include "game/slot/PackageClass.h"

#include <array>

namespace vevizir::slot {

// The package's control bar, with the title and the jackpot over the reels. Its boxes fit their own texts.
class HUDHolderView final : public Clip {
public:
    explicit HUDHolderView(const ClassDomain& domain) : Clip(packageClip(domain, "HUDHolderView")) {}

    IGameButton& sendPostcardButton = bind<HoverButton>("sendPostcardBtn");
    IGameButton& backToLobbyButton = bind<HoverButton>("backToLobbyBtn");
    IGameButton& payTableButton = bind<HoverButton>("payTableBtn");
    IGameButton& removeLineButton = bind<HoverButton>("removeLineBtn");
    IGameButton& addLineButton = bind<HoverButton>("addLineBtn");
    IGameButton& decreaseBetButton = bind<HoverButton>("decreaseBetBtn");
    IGameButton& increaseBetButton = bind<HoverButton>("increaseBetBtn");
    IGameButton& maxBetButton = bind<HoverButton>("maxBetBtn");
    IGameButton& spinButton = bind<HoverButton>("spinBtn");
    // The buttons that are locked together and sound when the pointer passes over them. One
    // missing here would stay usable during a spin. The array must stay below the references, as
    // it takes the addresses of what they are bound to.
    const std::array<IGameButton*, 9> buttons{&sendPostcardButton, &backToLobbyButton, &payTableButton,
                                              &removeLineButton,   &addLineButton,     &decreaseBetButton,
                                              &increaseBetButton,  &maxBetButton,      &spinButton};

    TextField& coinsBalanceBox = field("coinsBalanceTxt");
    FilteredText linesBetBox{field("linesBetTxt")};
    FilteredText betPerLineBox{field("betPerLineTxt")};
    TextField& betAmountBox = field("betAmountTxt");
    TextField& winAmountBox = field("winAmountTxt");
    TextField& jackpotBox = field("jackpotTxt");

    Clip& destinationTitle = part("destinationTitleMc");
    Clip& freeSpinTitle = part("freeSpinTitleMc");
    FilteredText freeSpinCount{field("freeSpinTitleTxt")};
    // Serves as a marker: HUDHolder puts its star display at this clip's position.
    Clip& starsPlace = part("starsPlaceMc");
    Clip& starsPlaque = part("starsPlaqueMc");
};

using IHUDHolderView = HUDHolderView;

} // namespace vevizir::slot
