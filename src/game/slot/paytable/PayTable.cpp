/*
 * Fills the package's pay table with the slot's figures and lays out a card for each pay line. The
 * art decides how many symbols and patterns there can be, as parts are looked up by number from 1
 * until one is missing. What the slot does not use is hidden, and the remaining pattern cards are
 * scaled to fill their place. Two buttons switch between the pages by frame label.
 */
#include "game/slot/paytable/PayTable.h"

#include "engine/display/TextField.h"
#include "engine/ui/NumberFormat.h"
#include "game/model/util/FindRecord.h"
#include "game/slot/PackageClass.h"

#include <cmath>

namespace vevizir::slot {
namespace {

// With fewer, the miniatures would be shown larger than they are baked.
constexpr int MIN_COLUMNS = 3;

std::string formatPay(double value) {
    return formatNumber(value, 2, false);
}

// What `count` of a kind pay: one figure, a range, or no row at all.
void showPay(Clip& values, int count, double lowest, double highest) {
    // fmin and fmax pass over a value that is not a number, so a lone figure becomes both ends and
    // is shown as one. If both are missing, the test for `most > 0` fails and the row is hidden.
    const double least = std::fmin(lowest, highest);
    const double most = std::fmax(lowest, highest);
    const bool pays = most > 0;
    values.part(fmt::format("row{}Mc", count)).visible = pays;
    if (!pays) return;
    values.field(fmt::format("value{}Txt", count))
        .setText(least == most ? formatPay(most) : formatPay(least) + "-" + formatPay(most));
}

// Lays equal cards out in rows as wide as the place, with as few columns as its height allows.
void tile(const std::vector<Clip*>& cards, const Rect& place) {
    // The first card is measured for all, so the list must not be empty.
    const Rect card = cards.front()->localBounds();
    const int count = static_cast<int>(cards.size());
    const auto scaleWith = [&](int columns) { return place.width / (card.width * columns); };
    const auto heightWith = [&](int columns) {
        // Rounds up: 20 cards in 3 columns need 7 rows.
        const int rows = (count + columns - 1) / columns;
        return rows * card.height * scaleWith(columns);
    };
    // More columns mean smaller cards. For 20 cards of 100 by 80 in a place of 600 by 400, 3
    // columns give a height of 1120, 4 give 600 and 5 give 384, which fits. The search ends at a
    // single row at the latest.
    int columns = MIN_COLUMNS;
    while (columns < count && heightWith(columns) > place.height) ++columns;

    const double scale = scaleWith(columns);
    const double top = place.y + (place.height - heightWith(columns)) / 2;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        cards[i]->setScale(scale);
        // Taking off card.x and card.y puts the card's visible corner on the grid, wherever its
        // origin lies. With x = -50, width 100 and scale 1.2, column 2 moves the origin to 300 and
        // the left edge to 240.
        cards[i]->moveTo(place.x + (i % columns * card.width - card.x) * scale,
                         top + (row * card.height - card.y) * scale);
    }
}

} // namespace

PayTable::PayTable(const ClassDomain& domain, const ReelSymbolList& symbols, unsigned lines)
    : Clip(packageClip(domain, "paytable.PayTable")) {
    setSymbols(symbols);
    setPayLines(lines);
    for (IGameButton* button : {&closeButton, &symbolsButton, &linesButton}) button->setEnable(true);
    listen(symbolsButton, PointerEvent::CLICK, [this] { stopAt("symbols"); });
    listen(linesButton, PointerEvent::CLICK, [this] { stopAt("lines"); });
}

void PayTable::setSymbols(const ReelSymbolList& symbols) {
    // A gap in the art's numbering would end the loop early and leave the later symbols as they
    // were drawn.
    for (unsigned index = 1; hasPart(fmt::format("symbol{}Mc", index)); ++index) {
        Clip& values = part(fmt::format("symbol{}Mc", index));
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
    std::vector<Clip*> cards;
    for (unsigned number = 1; hasPart(fmt::format("pattern{}Mc", number)); ++number) {
        Clip& card = part(fmt::format("pattern{}Mc", number));
        // Set both ways, so that patterns beyond the slot's lines disappear and take up no room in
        // the tiling.
        card.visible = number <= lines;
        if (card.visible) cards.push_back(&card);
    }
    if (!cards.empty()) tile(cards, part("patternsPlaceMc").bounds());
}

} // namespace vevizir::slot
