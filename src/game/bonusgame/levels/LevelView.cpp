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
    : MovieClip(std::move(clipClass)), symbolIndex(symbolIndex) {
    childrenTakeInput = false;
    hitArea = shared(part("hitAreaMc"));

    for (const std::string_view partName : COLOURED_PARTS) {
        if (!hasPart(partName)) continue;
        MovieClip& coloured = part(partName);
        coloured.gotoAndStop(static_cast<int>(symbolIndex - 1) % coloured.totalFrames() + 1);
    }
}

void SymbolClip::enable() {
    _live = handCursor = true;
    gotoAndPlay("enable");
}

void SymbolClip::disable() {
    _live = handCursor = false;
}

void SymbolClip::showWin(std::string_view label) {
    _prizeLabel.setHtmlText(label);
    gotoAndPlay("selected");
    _prize.gotoAndPlay("show");
}

void SymbolClip::showLose(std::string_view label) {
    _noPrizeLabel.setHtmlText(label);
    gotoAndPlay("selected_lose");
    _noPrize.gotoAndPlay("show");
}

void SymbolClip::reveal(bool heldPrize, std::string_view label) {
    if (currentLabel().starts_with("selected") || currentLabel().starts_with("disable")) return;
    alpha = REVEALED_ALPHA;
    gotoAndPlay(heldPrize ? "disable" : "disable_lose");
    _noPrizeLabel.setHtmlText(label);
    _noPrize.gotoAndStop("noprize");
    _prize.visible = false;
}

LevelView::LevelView(ClipClass clipClass, std::string_view gameType) : MovieClip(std::move(clipClass)) {
    // A level that serves both game types has a layout for each.
    if (hasPart("layoutMc") && part("layoutMc").hasLabel(gameType)) part("layoutMc").gotoAndStop(gameType);

    for (unsigned index = 1; hasPart(symbolName(index)); ++index) {
        _symbols.push_back(&bind<SymbolClip>(symbolName(index), index));
    }
}

SymbolClip& LevelView::symbol(unsigned symbolIndex) const {
    if (symbolIndex < 1 || symbolIndex > _symbols.size()) fail("{} has no {}", className(), symbolName(symbolIndex));
    return *_symbols[symbolIndex - 1];
}

void LevelView::start() {
    gotoAndPlay("start");
    for (SymbolClip* symbol : _symbols) symbol->enable();
}

void LevelView::disableSymbols() {
    for (SymbolClip* symbol : _symbols) symbol->disable();
}

} // namespace vevizir::bonusgame
