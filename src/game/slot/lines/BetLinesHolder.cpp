/*
 * Shows the lines that are bet, then runs the won ones in a repeating cycle of fades. `_linesWon`
 * is filled by showWinAnimations and tells the other methods whether a cycle is running;
 * `_paylineAnimationsCompleted` keeps the end of a first pass from being raised twice. startSpin
 * has to come before showWinAnimations, since it clears that flag. Choosing lines cuts a running
 * cycle short, and its completion then comes from a timer instead of the sequence.
 */
#include "game/slot/lines/BetLinesHolder.h"

#include "game/event/SlotEvent.h"
#include "game/event/SoundEvent.h"

namespace vevizir::slot {
namespace {

constexpr Millis SELECTION_TIME = 2500ms;
constexpr Millis FADE_TIME = 0.25s;
constexpr Millis HOLD_TIME = 1s;
constexpr Millis PAUSE_BETWEEN_PASSES = 2s;

} // namespace

void BetLinesHolder::arrangeAssets(unsigned lineCount, const ClassDomain& domain) {
    _betLinesHolderView = add<BetLinesHolderView>(domain, lineCount);
    for (IBetLineButton* button : art().buttons) {
        listen(*button, PointerEvent::CLICK, [this, button] { onButtonClick(*button); });
        listen(*button, PointerEvent::OVER, [this, button] { onButtonHover(*button, true); });
        listen(*button, PointerEvent::OUT, [this, button] { onButtonHover(*button, false); });
    }
}

void BetLinesHolder::updateSelectedBetLines(unsigned count, bool hideLines) {
    interruptWinAnimations();
    for (IBetLineButton* button : art().buttons) button->setSelected(button->lineNumber <= count);
    for (unsigned number = 1; number <= art().lines.size(); ++number) {
        if (number <= count && !hideLines) line(number).enable();
        else line(number).disable();
    }
    _betlinesDisplayTimer.start(SELECTION_TIME, [this] { hideBetLines(); });
}

void BetLinesHolder::hideBetLines() {
    for (IBetLine& each : art().lines) {
        each.disable();
        each.clip.alpha = 1;
    }
}

void BetLinesHolder::startSpin() {
    _betlinesDisplayTimer.stop();
    // A completion still waiting from the last spin would otherwise fire after the flag is cleared
    // below and use it up, so that the new spin's own first pass raised nothing.
    _cutShortTimer.stop();
    hideBetLines();
    lockBetLineButtons();
    _paylineAnimationsCompleted = false;
}

void BetLinesHolder::lockBetLineButtons() {
    enableButtons(false);
    stopWinAnimations();
}

void BetLinesHolder::enableButtons(bool enable) {
    // Locking and unlocking may come before arrangeAssets has made the art, where art() would
    // fail.
    if (!_betLinesHolderView) return;
    for (IBetLineButton* button : art().buttons) button->setEnable(enable);
}

void BetLinesHolder::onButtonClick(const IBetLineButton& button) {
    // Comes before the check, so that a click on a locked button still ends the cycle.
    interruptWinAnimations();
    if (!button.enable()) return;
    raise(SoundEvent::BUTTON_CLICKED);
    updateSelectedBetLines(button.lineNumber);
    raise(SlotEvent::UPDATE_BET_LINES, {key::linesSelected = button.lineNumber});
}

void BetLinesHolder::onButtonHover(const IBetLineButton& button, bool over) {
    if (!button.enable() || !_linesWon.empty()) return;
    raise(SoundEvent::BUTTON_OVER);
    IBetLine& pointedAt = line(button.lineNumber);
    // A line that is already shown keeps its look, as out() would disable it. A preview leaves
    // isEnable() false, so the pointer's leaving does get through to out().
    if (pointedAt.isEnable()) return;
    if (over) pointedAt.over();
    else pointedAt.out();
}

void BetLinesHolder::showWinAnimations(const SpinResultVO& result) {
    stopWinAnimations();
    for (const LineWonVO& won : result.linesWon) {
        // Lines count from 1. With 20 lines in the art, a win on 0 or 21 is dropped here, so
        // whatever stands in `_linesWon` can be handed to line() without throwing.
        if (won.lineIndex < 1 || won.lineIndex > art().lines.size()) continue;
        _linesWon.push_back(won);
        line(won.lineIndex).showWin(won.winningSymbols);
        line(won.lineIndex).clip.alpha = 0;
    }
    // Not at once, since the caller has yet to pay the win.
    if (_linesWon.empty()) _cutShortTimer.start(0ms, [this] { completeFirstPass(); });
    else playPass(0ms);
}

// One pass takes 1.5 s a line: 0.25 s in, 1 s held, 0.25 s out. The steps hold copies of the wins,
// since stopWinAnimations empties the list.
void BetLinesHolder::playPass(Millis pause) {
    std::vector<Sequence::Step> steps;
    if (pause > 0ms) steps.emplace_back([this, pause] { return tween(*this, pause); });
    for (const LineWonVO& won : _linesWon) {
        Clip* clip = &line(won.lineIndex).clip;
        steps.emplace_back([this, clip, won] {
            return tween(*this, *clip, FADE_TIME).alpha(1).onStart([this, won] { requestWildAnimations(won); });
        });
        steps.emplace_back([this] { return tween(*this, HOLD_TIME); });
        steps.emplace_back([this, clip] { return tween(*this, *clip, FADE_TIME).alpha(0); });
    }
    // The next pass starts before the first is reported, so that a listener who answers by
    // stopping the cycle or starting a spin stops this new pass too. The other way round, the
    // cycle would start again after it was stopped.
    _winAnimationTimeline.play(std::move(steps), [this] {
        playPass(PAUSE_BETWEEN_PASSES);
        completeFirstPass();
    });
}

void BetLinesHolder::requestWildAnimations(const LineWonVO& won) {
    std::vector<SymbolPosition> cells;
    // Each character is the row on one reel, from the first reel on, with '1' as row 0. For
    // "21232" and three winning symbols the cells are reel 0 row 1, reel 1 row 0 and reel 2 row 1.
    for (const char rowDigit : won.line.substr(0, won.winningSymbols)) {
        cells.push_back({.reelIndex = static_cast<int>(cells.size()), .lineIndex = rowDigit - '1'});
    }
    raise(SlotEvent::START_WILD_SYMBOL_ANIMATIONS, {key::symbolPositions = std::move(cells)});
}

void BetLinesHolder::completeFirstPass() {
    if (!std::exchange(_paylineAnimationsCompleted, true)) raise(SlotEvent::PAYLINE_ANIMATIONS_COMPLETED);
}

void BetLinesHolder::stopWinAnimations() {
    _winAnimationTimeline.stop();
    for (const LineWonVO& won : std::exchange(_linesWon, {})) line(won.lineIndex).clip.alpha = 1;
}

void BetLinesHolder::interruptWinAnimations() {
    // Without a cycle there is no pass to cut short, and choosing lines before a spin must not
    // raise a completion.
    if (_linesWon.empty()) return;
    stopWinAnimations();
    // Max bet changes the lines and then spins: the last spin's outcome must not go on under the new one.
    _cutShortTimer.start(0ms, [this] { completeFirstPass(); });
}

} // namespace vevizir::slot
