#pragma once

#include "game/kit/StarWinDisplay.h"
#include "game/kit/VTButton.h"

#include <optional>

namespace vevizir::lobby {

// One destination's poster in the lobby. It only shows and remembers: the selector handles its taps.
class DestinationButton final : public VTButton {
public:
    DestinationButton();

    // Each of these ends the answer to presses, unless it makes the destination playable.
    void setEnable(bool enable) override;
    void setLocked(bool locked);
    void setComingSoon() { showAnnouncement("coming_soon"); }
    // The look of the next destination to open.
    void setComingSooner() { showAnnouncement("coming_sooner"); }

    void showLockedOver() { playFrom("locked_over"); }
    void showLockedOut() { stopAt("locked_no_price"); }
    void setNewRelease(bool newRelease) { newTagMc.visible = newRelease; }

    void setUnlockPrice(std::string_view price) { unlockPriceTxt.setText(price); }
    void showUnlockPrice() { unlockPriceTxt.visible = true; }
    void hideUnlockPrice() { unlockPriceTxt.visible = false; }

    // The chain of lights round the poster.
    void showSnake() { lightsMc.visible = true; }
    void hideSnake() { lightsMc.visible = false; }

    // From the device's cache or else the network. Fails without an address; a failed load leaves the frame empty.
    void showDestinationArt(const std::string& url);
    // Lights the first stars, which show once the destination is playable. Ignores a count outside 1 to 5.
    void awardStars(unsigned count);

    std::optional<int> destinationId; // none while it is coming soon
    bool firstTimer = false;

    StarWinDisplay& starsDisplay = bind<StarWinDisplay>("starsDisplay");
    TextField& labelTxt = field("labelTxt");
    TextField& unlockPriceTxt = field("unlockPriceTxt");
    Clip& newTagMc = part("newTagMc");
    Clip& lightsMc = part("lightsMc");
    Clip& destinationBkgPlaceholderMc = part("destinationBkgPlaceholderMc");

private:
    void showPlayable();
    void showAnnouncement(std::string_view label);
};

using IDestinationButton = DestinationButton;

} // namespace vevizir::lobby
