#include "game/slot/paytable/PayTable.h"

#include "engine/display/TextField.h"
#include "engine/ui/NumberFormat.h"
#include "game/model/util/FindRecord.h"
#include "game/slot/PackageClass.h"

#include <cmath>

namespace vevizir::slot {
namespace {

std::string formatPay(double value) {
    return formatNumber(value, 2, false);
}

// What `count` of a kind pay: one figure, a range, or no row at all.
void showPay(MovieClip& values, int count, double lowest, double highest) {
    const double least = std::fmin(lowest, highest);
    const double most = std::fmax(lowest, highest);
    const bool pays = most > 0;
    values.part(fmt::format("row{}Mc", count)).visible = pays;
    if (!pays) return;
    values.field(fmt::format("value{}Txt", count))
        .setText(least == most ? formatPay(most) : formatPay(least) + "-" + formatPay(most));
}

} // namespace

PayTable::PayTable(const ClassDomain& domain, const ReelSymbolList& symbols, unsigned lines)
    : MovieClip(packageClip(domain, "paytable.PayTable")) {
    setSymbols(symbols);
    setPayLines(lines);
    for (IGameButton* button : {&closeButton, &symbolsButton, &linesButton}) button->setEnable(true);
    listen(symbolsButton, PointerEvent::CLICK, [this] { gotoAndStop("symbols"); });
    listen(linesButton, PointerEvent::CLICK, [this] { gotoAndStop("lines"); });
}

void PayTable::setSymbols(const ReelSymbolList& symbols) {
    for (unsigned index = 1; hasPart(fmt::format("symbol{}Mc", index)); ++index) {
        MovieClip& values = part(fmt::format("symbol{}Mc", index));
        const auto symbol = findRecord(symbols, &ReelSymbolVO::symbolIndex, index);
        values.visible = symbol != nullptr;
        if (!symbol) continue;
        showPay(values, 2, symbol->value2Min, symbol->value2Max);
        showPay(values, 3, symbol->value3Min, symbol->value3Max);
        showPay(values, 4, symbol->value4Min, symbol->value4Max);
        showPay(values, 5, symbol->value5Min, symbol->value5Max);
    }
}

void PayTable::setPayLines(unsigned lines) {
    for (unsigned number = 1; hasPart(fmt::format("pattern{}Mc", number)); ++number) {
        part(fmt::format("pattern{}Mc", number)).visible = number <= lines;
    }
}

} // namespace vevizir::slot
