#pragma once

#include "game/kit/VTButton.h"

namespace vevizir::slot {

// One pay line, drawn over the reels.
class IBetLine {
public:
    explicit IBetLine(Clip& clip);

    void enable() { show("enable", true); }
    void disable() { show("disable", false); }
    // With frames round the symbols that win. A count that the art does not know leaves the line as it is.
    void showWin(unsigned winningSymbols);
    // A preview, while the pointer is on the line's button.
    void over() { show("over", false); }
    void out() { disable(); }

    bool isEnable() const { return _shown; }

    Clip& clip;

private:
    void show(std::string_view label, bool shown);

    bool _shown = false;
};

// The numbered button at an end of a pay line.
class IBetLineButton final : public HoverButton {
public:
    IBetLineButton(ClipClass art, unsigned lineNumber);

    // Marked while its line is part of the bet.
    bool selected() const { return _selectedMc.visible; }
    void setSelected(bool selected) { _selectedMc.visible = selected; }

    const unsigned lineNumber;

private:
    Clip& _selectedMc = part("selectedMc");
};

// The package's pay-line art, fitted out for the lines that the slot has.
class BetLinesHolderView final : public Clip {
public:
    // Fails when the art lacks one of those lines or their buttons.
    BetLinesHolderView(const ClassDomain& domain, unsigned lineCount);

    std::vector<IBetLine> lines; // line 1 first
    // Both ends of each line, as far as they fit beside the reels; else the first half on the left, the rest on the
    // right.
    std::vector<IBetLineButton*> buttons;

private:
    void addButton(unsigned lineNumber, char side);
};

using IBetLinesHolderView = BetLinesHolderView;

} // namespace vevizir::slot
