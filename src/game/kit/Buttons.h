#pragma once

#include "engine/display/TextField.h"
#include "game/kit/VTButton.h"

// The kit's buttons. Each is made from its own clip, or bound to a part that a screen draws for it.
namespace vevizir::inline kit {

// The small cross of a pop-up.
class SmallCloseButton final : public VTButton {
public:
    using VTButton::VTButton;
    SmallCloseButton() : VTButton("SmallCloseButton") {}
};

// The large "play now" button.
class CloseButton final : public VTButton {
public:
    using VTButton::VTButton;
    CloseButton() : VTButton("CloseButton") {}
};

class ShareButton final : public VTButton {
public:
    using VTButton::VTButton;
    ShareButton() : VTButton("ShareButton") {}
};

class BuyItemButton final : public VTButton {
public:
    using VTButton::VTButton;
    BuyItemButton() : VTButton("BuyItemButton") {}

    TextField& priceTxt = field("priceTxt");
};

class BuyAllItemsButton final : public VTButton {
public:
    using VTButton::VTButton;
    BuyAllItemsButton() : VTButton("BuyAllItemsButton") {}

    TextField& priceTxt = field("priceTxt");
};

// The two choices of the free-gift selector.
class FreeCoinsButton final : public VTButton {
public:
    using VTButton::VTButton;
    FreeCoinsButton() : VTButton("FreeCoinsButton") {}
};

class FreeSpinsButton final : public VTButton {
public:
    using VTButton::VTButton;
    FreeSpinsButton() : VTButton("FreeSpinsButton") {}
};

// Enabled means ticked. Its owner toggles it.
class ShareCheckBox final : public IGameButton {
public:
    using IGameButton::IGameButton;
    ShareCheckBox() : IGameButton(ApplicationDomain::get()->clip("ShareCheckBox")) {}

    void setEnable(bool ticked) override {
        _isEnable = ticked;
        stopAt(ticked ? ENABLE : DISABLE);
    }
};

} // namespace vevizir::inline kit
