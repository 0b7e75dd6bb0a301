#pragma once

#include "game/event/PayloadTypes.h"
#include "game/kit/FrequentFlyerCard.h"
#include "game/kit/Membership.h"
#include "game/shop/ShopScreen.h"

namespace vevizir::shop {

// The packages of one currency, dearest first, each with a button that starts its purchase at once.
class BuyCurrencyView : public ShopScreen {
public:
    // Replaces the rows.
    void setCurrencyPackages(const CurrencyPackageList& packages);
    void resetDisplay() { _rowHolder->removeAllChildren(); }
    // The lowest status has no card.
    void setFFPCard(const Membership& membership);

    void hideProcessNotifier();
    // The text stays for a moment and fades, and the pop-up closes.
    void closeWithNotice(std::string_view text);

    // 0 until a buy button is tapped.
    int selectedPackageId() const { return _selectedPackageId; }

    FrequentFlyerCard& frequentFlyerCard = bind<FrequentFlyerCard>("frequentFlyerCard");

protected:
    // What sets the coins view and the tokens view apart.
    struct Kind {
        std::string_view displayClass;
        std::string_view rowClass;
        Point rowsOrigin;
        EventType hideType;
        bool shrinksLongAmounts;
    };

    explicit BuyCurrencyView(const Kind& kind);

private:
    void addRow(const std::shared_ptr<CurrencyPackageVO>& package, std::size_t cheaperPackages);

    Kind _kind;
    std::shared_ptr<Sprite> _rowHolder = add<Sprite>();
    int _selectedPackageId = 0;
    bool _closing = false;
};

using IBuyCurrencyModule = BuyCurrencyView;

class BuyCoinsView final : public BuyCurrencyView {
public:
    BuyCoinsView();
};

class BuyTokensView final : public BuyCurrencyView {
public:
    BuyTokensView();
};

} // namespace vevizir::shop
