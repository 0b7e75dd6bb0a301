/*
 * Chooses the look of a row from whether it is enabled, selected and owned, and shows either the
 * quantity or the price in one text field. Hovering has its own flag, because an owned row reacts
 * to the pointer without being enabled. A selected row keeps its look under the pointer.
 */
#include "game/shop/boosters/ShoppingItemWidget.h"

#include "engine/display/DisplayEvents.h"

namespace vevizir::shop {

ShoppingItemWidget::ShoppingItemWidget() : Clip("ShoppingItemWidget") {
    childrenTakeInput = false;
    handCursor = true;

    listen(*this, PointerEvent::OVER, [this] {
        if (_hovers && !_selected) stopAt(_owned ? "owned_over" : "over");
    });
    listen(*this, PointerEvent::OUT, [this] {
        if (_hovers && !_selected) stopAt(restingState());
    });
}

void ShoppingItemWidget::setQuantity(unsigned quantity) {
    _quantity = quantity;
    priceTxt.setText(std::to_string(quantity));
}

void ShoppingItemWidget::setPrice(std::string_view price, std::string_view currency) {
    _price = price;
    part("currencyMc").stopAt(currency);
    // Relies on setQuantity having been called before; with a quantity of 3, the text stays "3"
    // and the price is only remembered.
    if (_quantity == 0) priceTxt.setText(price);
}

void ShoppingItemWidget::setEnable(bool enable) {
    _enabled = _hovers = enable;
    showState(enable ? restingState() : disabledState());
}

void ShoppingItemWidget::setSelected(bool selected) {
    _selected = selected;
    // An owned row gets the resting look even if it is disabled, so whoever locks the bar must
    // call setEnable(false) after this.
    showState(_selected || _owned || _enabled ? restingState() : disabledState());
}

void ShoppingItemWidget::setOwned(bool owned) {
    _owned = owned;
    if (!owned) return;
    _hovers = true;
    stopAt("owned");
}

void ShoppingItemWidget::setLocked(bool locked) {
    // _enabled stays as it was. A new row starts with it false, so a locked one ignores clicks.
    _hovers = !locked;
    stopAt(locked ? "locked" : "enable");
}

void ShoppingItemWidget::setComingSoon(bool comingSoon) {
    if (!comingSoon) return;
    _hovers = false;
    stopAt("coming_soon");
}

std::string_view ShoppingItemWidget::restingState() const {
    if (_owned) return _selected ? "owned_selected" : "owned";
    return _selected ? "selected" : "enable";
}

std::string_view ShoppingItemWidget::disabledState() const {
    if (_owned) return _selected ? "owned_selected_disable" : "owned_disable";
    return _selected ? "selected_disable" : "disable";
}

void ShoppingItemWidget::showState(std::string_view label) {
    stopAt(label);
    // An owned row keeps its quantity in this field; any other gets its price back.
    if (!_owned) priceTxt.setText(_price);
}

} // namespace vevizir::shop
