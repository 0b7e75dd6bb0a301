/*
 * Fills the label with the summary of the free spins, and adds the series' picture, total coins
 * and number of spins to the event when the player shares.
 */
#include "game/outcome/popup/FreeSpinResultsPopUp.h"

#include "engine/ui/NumberFormat.h"
#include "game/kit/FilterApplicator.h"

namespace vevizir::outcome {

void FreeSpinResults::setFreeSpinResults(std::string_view html) const {
    TextField& label = field("labelTxt");
    label.setHtmlText(html);
    // The filter works on the text as it stands, so the text has to be set first.
    FilterApplicator::applyTextFilter(label);
}

Event FreeSpinResultsPopUpMediator::complete(const Event& share) const {
    const auto& series = require(result().freeSpinResults, "the summary of the free spins");
    return share.with({key::freeSpinResultsFacebookShareAssetLocation = slot->freeSpinResultsFacebookShareAssetLocation,
                       key::coinsWonText = formatCurrency(series.totalCoins), key::spinsWon = series.totalSpins});
}

} // namespace vevizir::outcome
