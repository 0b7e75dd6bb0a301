#pragma once

#include "game/kit/Buttons.h"
#include "game/model/shopping/ItemVO.h"

namespace vevizir::shop {

// The request to buy these souvenirs, with what they cost together. A missing price counts as 0.
Event purchaseRequest(const ItemList& souvenirs, std::string message);

// The card of one souvenir.
class CollectionItemWidget final : public Clip {
public:
    explicit CollectionItemWidget(int id);

    // Its names, picture and price.
    void showSouvenir(const ItemVO& souvenir);
    // Each ends in a look that has no buy button.
    void showOwned();
    void showLocked(std::string_view levelNeeded);
    void showComingSoon() { stopAt("coming_soon"); }
    // Selected is the owned look. A locked card ignores it.
    void setSelected(bool selected);

    const int itemId;
    TextField& labelTxt = field("labelTxt");
    TextField& descriptionTxt = field("descriptionTxt");
    TextField& levelNeededTxt = field("levelNeededTxt");
    BuyItemButton& buyButton = bind<BuyItemButton>("buyButton");

private:
    bool _enabled = false;
    bool _locked = false;
};

using ICollectionItemWidget = CollectionItemWidget;

} // namespace vevizir::shop
