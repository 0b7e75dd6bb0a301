/*
 * Builds the rows of the booster bar from a stock of items, counts how many boosters of each type
 * the player holds, and keeps at most one booster armed. A new stock or another destination goes
 * through buildRows, which drops the old rows, adds new ones and then carries the selection over
 * by booster type. A click on a row or a change to a gift ends in ITEM_SELECTED, which tells the
 * outside what is armed now.
 */
#include "game/shop/boosters/GameInventoryListDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/display/DisplayEvents.h"
#include "game/event/Events.h"
#include "game/model/destination/DestinationVO.h"
#include "game/model/util/FindRecord.h"

#include <algorithm>
#include <span>

namespace vevizir::shop {
namespace {

constexpr Point ROWS_ORIGIN{-5, 96};
constexpr double ROW_WIDTH = 187;
constexpr double ROW_HEIGHT = 90;
// Further rows stand in a second column, which is off the stage.
constexpr std::size_t ROWS_PER_PAGE = 5;

bool isHeld(std::string_view status) {
    return status == GiftItemVO::STATUS_ACCEPTED || status == GiftItemVO::STATUS_VIEWED;
}

bool isOfType(const std::shared_ptr<ItemVO>& item, std::string_view boosterType) {
    return item && item->boosterType == boosterType;
}

} // namespace

GameInventoryListDisplay::GameInventoryListDisplay(ClipClass clipClass) : Clip(std::move(clipClass)) {
    _rowHolder->moveTo(ROWS_ORIGIN.x, ROWS_ORIGIN.y);
}

void GameInventoryListDisplay::setInventory(BoosterStock stock) {
    _stock = std::move(stock);
    // This is a copy, so the erasing below leaves the player's own list whole. The gift records in
    // it are still shared with that list.
    _gifts = require(_stock.gifts, "the player's boosters");
    std::erase_if(_gifts, [](const auto& gift) { return !isHeld(gift->status); });
    buildRows();
}

void GameInventoryListDisplay::resetDisplay(std::shared_ptr<DestinationVO> destination) {
    _stock.selectedDestination = std::move(destination);
    buildRows();
}

void GameInventoryListDisplay::buildRows() {
    _rowHolder->removeAllChildren();
    _entries.clear();
    // In the lobby there are no rows, and the armed booster waits for the next destination's.
    if (!_stock.selectedDestination) return;

    for (const auto& item : _stock.items) {
        if (!item->belongsToDestination(_stock.selectedDestination->id)) continue;
        try {
            // addRow puts a row into the holder and into _entries as its last steps, so one that
            // fails leaves neither a half-built row nor a gap between the others.
            addRow(item);
        } catch (const Failure& failure) {
            warn("booster {} is left out of the bar: {}", item->id, failure.what());
        }
    }
    restoreSelection();
}

void GameInventoryListDisplay::addRow(const std::shared_ptr<ItemVO>& item) {
    if (item->description.empty()) fail("it has no label");
    const Entry entry{item, std::make_shared<ShoppingItemWidget>()};
    ShoppingItemWidget& row = *entry.row;
    row.name = item->boosterType;
    row.itemId = item->id;
    row.setLabel(item->description);
    row.setBoosterType(item->boosterType);
    showCount(entry);

    // This has to follow showCount: setOwned shows the owned look and turns hovering on, and the
    // lock must override both. An item whose destination is not found is locked as well.
    const auto destination = findRecord(_stock.destinations, &DestinationVO::id, item->destinationId);
    if (destination && destination->status == DestinationStatus::ENABLE) row.setEnable(true);
    else row.setLocked(true);

    listen(row, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
    listen(row, PointerEvent::CLICK, [this, &row, item] {
        if (!row.enable()) return;
        raise(SoundEvent::BUTTON_CLICKED);
        // A click on the armed row disarms it.
        select(item == _selectedItem ? nullptr : item);
    });

    // The number of rows so far gives the position. With 7 rows present, the next gets page 1 and
    // place 2, so it stands at x 187 and y 180.
    const std::size_t page = _entries.size() / ROWS_PER_PAGE;
    const std::size_t place = _entries.size() % ROWS_PER_PAGE;
    row.moveTo(ROW_WIDTH * static_cast<double>(page), ROW_HEIGHT * static_cast<double>(place));
    _rowHolder->addChild(entry.row);
    _entries.push_back(entry);
}

void GameInventoryListDisplay::showCount(const Entry& entry) const {
    const unsigned count = ownedCount(entry.item->boosterType);
    entry.row->setOwned(count > 0);
    // setOwned shows the plain owned look even on an armed row, so the selected look is put back
    // here.
    if (entry.row->selected()) entry.row->setSelected(true);
    // The quantity goes first, because setPrice writes the price over it only when it is 0.
    entry.row->setQuantity(count);
    entry.row->setPrice(numberToText(entry.item->boosterPrice()), entry.item->getBoosterCurrencyType());
}

unsigned GameInventoryListDisplay::ownedCount(std::string_view boosterType) const {
    const auto counts = [&](const auto& owned) {
        return isOfType(owned->itemVO, boosterType) && isHeld(owned->status);
    };
    // Two held purchases and three held gifts of the type, one of them already used, give 2 + 2 =
    // 4.
    const auto purchased = std::ranges::count_if(_stock.purchasedItems, counts);
    const auto unused = std::ranges::count_if(_gifts, [&](const auto& gift) { return counts(gift) && !gift->usedOn; });
    return static_cast<unsigned>(purchased + unused);
}

void GameInventoryListDisplay::updateGift(const std::shared_ptr<GiftItemVO>& gift, GiftChange change) {
    // Also before adding: a gift is counted from the moment it is viewed, and must not count twice once collected.
    std::erase_if(_gifts, [&](const auto& held) { return held->id == gift->id; });
    if (change == GiftChange::add) _gifts.push_back(gift);

    const auto entry = std::ranges::find_if(
        _entries, [&](const Entry& shown) { return isOfType(gift->itemVO, shown.item->boosterType); });
    if (entry != _entries.end()) showCount(*entry);
    // Announced even when the armed booster is the same, since the listener has to look up again
    // whether an owned one or tokens will pay for the next spin. Without rows there is no count to
    // refresh, but this still happens.
    announceSelection(true);
}

void GameInventoryListDisplay::setRowsEnabled(bool enabled) {
    for (const Entry& entry : _entries) entry.row->setEnable(enabled);
}

// An armed booster costs tokens at every spin, so it must never be out of the player's sight.
void GameInventoryListDisplay::restoreSelection() {
    if (!_selectedItem) return;
    // With 7 rows only the first 5 are searched; with 3 rows, all 3. An armed booster whose new
    // row falls into the second column is therefore disarmed.
    const auto inSight = std::span(_entries).first(std::min(_entries.size(), ROWS_PER_PAGE));
    const auto entry = std::ranges::find_if(inSight, [this](const Entry& shown) {
        return shown.row->enable() && isOfType(_selectedItem, shown.item->boosterType);
    });
    if (entry == inSight.end()) return clearSelection();

    const ItemVO& offered = *entry->item;
    // Compared before _selectedItem is replaced, or the new item would be compared with itself.
    // The same id at a price of 8 instead of 5 is another offer and is announced again.
    const bool sameOffer = offered.id == _selectedItem->id && offered.boosterPrice() == _selectedItem->boosterPrice();
    _selectedItem = entry->item;
    highlightSelectedItem();
    if (!sameOffer) announceSelection(true);
}

void GameInventoryListDisplay::select(std::shared_ptr<ItemVO> item) {
    _selectedItem = std::move(item);
    highlightSelectedItem();
    announceSelection(false);
}

void GameInventoryListDisplay::highlightSelectedItem() {
    // Rows are matched by record, not by id, so _selectedItem must be the very item that a row
    // holds. A null selection clears the mark on every row.
    for (const Entry& entry : _entries) entry.row->setSelected(entry.item == _selectedItem);
}

void GameInventoryListDisplay::announceSelection(bool automatic) {
    if (_selectedItem)
        raise(ShoppingEvent::ITEM_SELECTED, {key::itemId = _selectedItem->id, key::autoSelect = automatic});
    else raise(ShoppingEvent::ITEM_SELECTED);
}

} // namespace vevizir::shop
