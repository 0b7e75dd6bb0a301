#pragma once

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

namespace vevizir::shop {

// One row of the booster bar: an icon, a label, and how many the player owns or else the price of one use.
class ShoppingItemWidget final : public Clip {
public:
    ShoppingItemWidget();

    int itemId = 0;

    void setLabel(std::string_view label) { labelTxt.setText(label); }
    // Fails for a type that has no icon.
    void setBoosterType(std::string_view boosterType) { boosterItems.stopAt(boosterType); }
    void setQuantity(unsigned quantity);
    // It shows while the quantity is 0. `currency` is one of ItemVO's three.
    void setPrice(std::string_view price, std::string_view currency);

    bool enable() const { return _enabled; }
    void setEnable(bool enable);
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    bool owned() const { return _owned; }
    // Clearing it shows with the next change of state.
    void setOwned(bool owned);
    void setLocked(bool locked);
    void setComingSoon(bool comingSoon);
    void destroy() { _hovers = false; }

    TextField& labelTxt = field("labelTxt");
    TextField& priceTxt = field("priceTxt");
    Clip& boosterItems = part("boosterItems");

private:
    // The look of an enabled row that is not under the pointer.
    std::string_view restingState() const;
    std::string_view disabledState() const;
    void showState(std::string_view label);

    std::string _price;
    unsigned _quantity = 0;
    bool _enabled = false;
    bool _selected = false;
    bool _owned = false;
    bool _hovers = false;
};

using IShoppingItemWidget = ShoppingItemWidget;

} // namespace vevizir::shop
