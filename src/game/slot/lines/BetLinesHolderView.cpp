/*
 * Fits the package's pay-line clip out with line and button objects, found by part names made from
 * the line's number. The constructor adds the lines in ascending order, so line n stands at index
 * n - 1. What a line shows is the label at which its clip has stopped, with a flag beside it that
 * tells a shown line from a preview.
 */
#include "game/slot/lines/BetLinesHolderView.h"

#include "game/slot/PackageClass.h"

namespace vevizir::slot {
namespace {

constexpr unsigned BUTTONS_A_SIDE = 15;

} // namespace

IBetLine::IBetLine(Clip& clip) : clip(clip) {
    clip.takesInput = false;
    clip.childrenTakeInput = false;
    disable();
}

void IBetLine::showWin(unsigned winningSymbols) {
    const std::string label = fmt::format("win{}", winningSymbols);
    if (clip.hasLabel(label)) show(label, true);
}

void IBetLine::show(std::string_view label, bool shown) {
    clip.stopAt(label);
    _shown = shown;
}

IBetLineButton::IBetLineButton(ClipClass art, unsigned lineNumber)
    : HoverButton(std::move(art)), lineNumber(lineNumber) {
    setEnable(true);
}

BetLinesHolderView::BetLinesHolderView(const ClassDomain& domain, unsigned lineCount)
    : Clip(packageClip(domain, "BetLinesHolderView")) {
    const bool bothEnds = lineCount <= BUTTONS_A_SIDE;
    for (unsigned number = 1; number <= lineCount; ++number) {
        lines.emplace_back(part(fmt::format("line{}", number)));
        const bool firstHalf = number <= lineCount / 2;
        if (bothEnds || firstHalf) addButton(number, 'L');
        if (bothEnds || !firstHalf) addButton(number, 'R');
    }
}

void BetLinesHolderView::addButton(unsigned lineNumber, char side) {
    auto& button = bind<IBetLineButton>(fmt::format("line{}{}Button", lineNumber, side), lineNumber);
    button.visible = true;
    buttons.push_back(&button);
}

} // namespace vevizir::slot
