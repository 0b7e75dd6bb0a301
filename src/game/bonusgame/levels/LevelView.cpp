/*
 * Plays the art of one level and of the symbols in it. A LevelView binds its numbered symbols when
 * it is built, and start() makes them live together. Each symbol then ends up opened by showWin()
 * or showLose(), or dimmed by reveal(). The current frame label records which of these has
 * happened, so the label names are part of the logic.
 */
#include "game/bonusgame/levels/LevelView.h"

namespace vevizir::bonusgame {
namespace {

constexpr double REVEALED_ALPHA = 0.7;

// Parts that a symbol may draw in several colours, one a frame, so that neighbours differ.
constexpr std::string_view COLOURED_PARTS[] = {"bodyMc", "lidMc", "openLidMc"};

std::string symbolName(std::size_t symbolIndex) {
    return fmt::format("symbol{}", symbolIndex);
}

} // namespace

SymbolClip::SymbolClip(ClipClass clipClass, unsigned symbolIndex)
    : Clip(std::move(clipClass)), symbolIndex(symbolIndex) {
    childrenTakeInput = false;
    hitArea = shared(part("hitAreaMc"));

    for (const std::string_view partName : COLOURED_PARTS) {
        if (!hasPart(partName)) continue;
        Clip& coloured = part(partName);
        // Symbols count from 1 and so do frames, hence the shift down and up again. With 3 frames,
        // symbols 1 to 4 stop at frames 1, 2, 3 and 1.
        coloured.stopAt(static_cast<int>(symbolIndex - 1) % coloured.totalFrames() + 1);
    }
}

void SymbolClip::enable() {
    _live = handCursor = true;
    playFrom("enable");
}

void SymbolClip::disable() {
    _live = handCursor = false;
}

void SymbolClip::showWin(std::string_view label) {
    _prizeLabel.setHtmlText(label);
    playFrom("selected");
    _prize.playFrom("show");
}

void SymbolClip::showLose(std::string_view label) {
    _noPrizeLabel.setHtmlText(label);
    playFrom("selected_lose");
    _noPrize.playFrom("show");
}

void SymbolClip::reveal(bool heldPrize, std::string_view label) {
    // The prefix "selected" also matches "selected_lose", and "disable" matches "disable_lose", so
    // a picked symbol keeps its look and a second reveal changes nothing.
    if (currentLabel().starts_with("selected") || currentLabel().starts_with("disable")) return;
    alpha = REVEALED_ALPHA;
    playFrom(heldPrize ? "disable" : "disable_lose");
    // Even a symbol that held a prize gets its text on the no-prize part, since the prize part is
    // hidden below.
    _noPrizeLabel.setHtmlText(label);
    _noPrize.stopAt("noprize");
    _prize.visible = false;
}

LevelView::LevelView(ClipClass clipClass, std::string_view gameType) : Clip(std::move(clipClass)) {
    // A level that serves both game types has a layout for each.
    if (hasPart("layoutMc") && part("layoutMc").hasLabel(gameType)) part("layoutMc").stopAt(gameType);

    // The search stops at the first gap: art with symbol1, symbol2 and symbol4 yields two symbols.
    for (unsigned index = 1; hasPart(symbolName(index)); ++index) {
        _symbols.push_back(&bind<SymbolClip>(symbolName(index), index));
    }
}

SymbolClip& LevelView::symbol(unsigned symbolIndex) const {
    if (symbolIndex < 1 || symbolIndex > _symbols.size()) fail("{} has no {}", className(), symbolName(symbolIndex));
    return *_symbols[symbolIndex - 1];
}

void LevelView::start() {
    playFrom("start");
    for (SymbolClip* symbol : _symbols) symbol->enable();
}

void LevelView::disableSymbols() {
    for (SymbolClip* symbol : _symbols) symbol->disable();
}

} // namespace vevizir::bonusgame
