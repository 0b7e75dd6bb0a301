/*
 * Lists packages as rows with a heap picture, amounts, a price and a buy button, and turns a click
 * into a purchase event with the package's id and store address. Coins and tokens share all of
 * this and differ just in the Kind their constructors pass. A new list clears the old rows, is
 * sorted by price and is stacked downward inside the row holder. Once a closing notice has begun,
 * requests to hide the notifier are ignored.
 */
#include "game/shop/currency/BuyCurrencyView.h"

#include "engine/display/DisplayEvents.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/kit/FilterApplicator.h"
#include "game/model/shopping/CurrencyPackageVO.h"
#include "game/model/util/SortVector.h"
#include "game/shop/Prices.h"

namespace vevizir::shop {
namespace {

// In characters of the formatted amount.
constexpr std::size_t LONG_AMOUNT = 7;
// Both limits are exclusive: a text of exactly 9 characters does not yet count as very long.
constexpr std::size_t VERY_LONG_AMOUNT = 9;

// One package: how its total comes about, and its price.
class PackageRow final : public Clip {
public:
    PackageRow(std::string_view className, const CurrencyPackageVO& package) : Clip(className) {
        name = fmt::format("package{}", package.id);
        originalCoinsTxt.setText(formatNumber(package.currencyAmount));
        freeCoinsTxt.setText(formatNumber(package.freeCurrencyAmount));
        bonusCoinsTxt.setText(formatNumber(package.bonusCurrencyAmount));
        totalCoinsTxt.setText(formatNumber(package.totalCurrencyAmount));
        totalPriceTxt.setText(formatCurrency(package.price, fractionDigitsOf(package.price)));
    }

    // The dearer the package, the larger its heap.
    void showHeap(std::size_t cheaperPackages) {
        // Frames count from 1, and the last one serves all packages beyond it. With 6 packages and
        // 4 frames, the cheapest gets frame 1, the next two get 2 and 3, and the three dearest
        // share 4.
        Clip& heap = part("heapMc");
        heap.stopAt(std::min(static_cast<int>(cheaperPackages) + 1, heap.totalFrames()));
    }

    // The bonus is tested twice, and the second step starts from the size the first one left: 8 or
    // 9 characters lose 2 pixels, 10 or more lose 3. The free amount has a single step at the
    // lower limit, the original and the total one at the higher.
    void shrinkLongAmounts() {
        shrink(originalCoinsTxt, VERY_LONG_AMOUNT, 2);
        shrink(freeCoinsTxt, LONG_AMOUNT, 2);
        shrink(bonusCoinsTxt, LONG_AMOUNT, 2);
        shrink(bonusCoinsTxt, VERY_LONG_AMOUNT, 1);
        shrink(totalCoinsTxt, VERY_LONG_AMOUNT, 2);
    }

    void freezeTexts() {
        for (TextField* text : {&originalCoinsTxt, &freeCoinsTxt, &bonusCoinsTxt, &totalCoinsTxt, &totalPriceTxt}) {
            FilterApplicator::applyTextFilter(*text);
        }
    }

    TextField& originalCoinsTxt = field("originalCoinsTxt");
    TextField& freeCoinsTxt = field("freeCoinsTxt");
    TextField& bonusCoinsTxt = field("bonusCoinsTxt");
    TextField& totalCoinsTxt = field("totalCoinsTxt");
    TextField& totalPriceTxt = field("totalPriceTxt");
    BuyPackageButton& buyButton = bind<BuyPackageButton>("buyButton");

private:
    static void shrink(TextField& text, std::size_t longerThan, double pixels) {
        if (text.text().size() > longerThan) text.setFontSize(text.style().size - pixels);
    }
};

} // namespace

BuyCoinsView::BuyCoinsView()
    : BuyCurrencyView({.displayClass = "CoinsDisplay",
                       .rowClass = "CoinsRadioButton",
                       .rowsOrigin = {130, 272},
                       .hideType = ClientEvent::HIDE_BUY_COINS_POPUP,
                       .shrinksLongAmounts = true}) {}

BuyTokensView::BuyTokensView()
    : BuyCurrencyView({.displayClass = "TokensDisplay",
                       .rowClass = "TokensRadioButton",
                       .rowsOrigin = {125, 275},
                       .hideType = ClientEvent::HIDE_BUY_TOKENS_POPUP,
                       .shrinksLongAmounts = false}) {}

BuyCurrencyView::BuyCurrencyView(const Kind& kind) : ShopScreen(kind.displayClass, kind.hideType), _kind(kind) {
    _rowHolder->moveTo(kind.rowsOrigin.x, kind.rowsOrigin.y);
    // Added after the row holder, so that the notifier lies over the rows and their buttons.
    addChild(shared(notifier));
    listen(closeButton, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
}

void BuyCurrencyView::setCurrencyPackages(const CurrencyPackageList& packages) {
    resetDisplay();
    const auto sorted =
        SortVector::Sort(packages, &CurrencyPackageVO::price, SortVector::NUMERIC | SortVector::DESCENDING);
    std::size_t remaining = sorted.size();
    // The count is lowered before it is passed, so it equals the number of rows still to come.
    // Three packages get 2, 1 and 0, and the last, cheapest one has the smallest heap. Packages of
    // equal price still get different counts, as position decides.
    for (const auto& package : sorted) addRow(package, --remaining);
}

void BuyCurrencyView::addRow(const std::shared_ptr<CurrencyPackageVO>& package, std::size_t cheaperPackages) {
    // Counted before the new row joins the holder; counted afterwards, the first row would already
    // sit one row height down. The third row is placed at twice the height.
    const auto rowsAbove = static_cast<double>(_rowHolder->numChildren());
    const auto row = _rowHolder->add<PackageRow>(_kind.rowClass, *package);
    row->y = rowsAbove * row->height();
    row->showHeap(cheaperPackages);
    if (_kind.shrinksLongAmounts) row->shrinkLongAmounts();
    // The filter comes last, when amounts and font sizes no longer change.
    row->freezeTexts();

    listen(row->buyButton, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
    // The handler holds its own share of the package, so the data stays valid even if the model
    // replaces its list while the row is still shown. The id is stored before the events go out,
    // so that their listeners can already read it from the view.
    listen(row->buyButton, PointerEvent::CLICK, [this, package] {
        _selectedPackageId = package->id;
        raise(SoundEvent::BUTTON_CLICKED);
        raise(BuyCurrencyEvent::BUY_CURRENCY,
              {key::currencyPackageId = package->id, key::packageUrl = package->productUrl});
    });
}

// The card is filled in even when it stays hidden, so its visibility depends on the status alone.
void BuyCurrencyView::setFFPCard(const Membership& membership) {
    frequentFlyerCard.visible = !isBaseStatus(membership.status);
    membership.printOn(frequentFlyerCard);
    frequentFlyerCard.showUserPicIfMissing(membership.pictureUrl);
}

void BuyCurrencyView::hideProcessNotifier() {
    // Packages that are reloaded under the success text must not call the closing off.
    if (!_closing) notifier.hide("", false);
}

void BuyCurrencyView::closeWithNotice(std::string_view text) {
    // Set before the notice starts, so that a package list arriving from here on cannot take it
    // down. Nothing sets it back, as the view is about to close.
    _closing = true;
    // A reload may have hidden it while the store was open, and no further purchase may begin under it.
    notifier.visible = true;
    // The closing hangs on the notifier's callback, so the view stays open while the text is
    // shown.
    notifier.hide(text, true, [this] { close(); });
}

} // namespace vevizir::shop
