#pragma once

#include "game/kit/BalanceCounter.h"
#include "game/kit/FilterApplicator.h"
#include "game/kit/VTButton.h"
#include "game/model/user/LevelVo.h"

// The small clips of the profile bar, each bound to a part of its drawing.
namespace vevizir::lobby {

class ProfileBarCoinsAmountTextField final : public BalanceCounter {
public:
    explicit ProfileBarCoinsAmountTextField(ClipClass clipClass)
        : BalanceCounter(std::move(clipClass), "coinsAmountTxt") {}

private:
    void adjustText() override;

    const double _drawnSize = _amountTxt.style().size;
    const double _drawnY = _amountTxt.y;
};

class ProfileBarTokensAmountTextField final : public BalanceCounter {
public:
    explicit ProfileBarTokensAmountTextField(ClipClass clipClass)
        : BalanceCounter(std::move(clipClass), "tokensAmountTxt") {}
};

// The miles travelled, over a fill that shows how far the level has come.
class XPBar final : public Clip {
public:
    explicit XPBar(ClipClass clipClass);

    void setXp(double xp, double minXp, double maxXp);

private:
    Clip& xpProgressBar = part("xpProgressBar");
    Clip& progressBar = part("progressBar");
    FilteredText _xpText{field("xpTxt")};
};

class LevelButton final : public Clip {
public:
    explicit LevelButton(ClipClass clipClass);

    void setLevel(unsigned levelIndex);

private:
    FilteredText _levelText{field("levelTxt")};
    const double _drawnSize = _levelText.field.style().size;
    const double _drawnY = _levelText.field.y;
};

// Enabled means that the sound is on. It answers the pointer in both states, and its owner flips it.
class SoundButton final : public HoverButton {
public:
    explicit SoundButton(ClipClass clipClass);

    void setEnable(bool soundOn) override;

private:
    void onMouseUp() override { showState(); }
    void onMouseOut() override { showState(); }
    void showState();
};

// A sign that springs open below the bar. Hidden at first; it takes no input.
class Rollover : public Clip {
public:
    explicit Rollover(ClipClass clipClass);

    void open();
    // It stays visible until it has shrunk away.
    void close();

private:
    bool _open = false;
};

using CoinsRollover = Rollover;
using TokensRollover = Rollover;

class LevelDataRollover final : public Rollover {
public:
    using Rollover::Rollover;

    void setLevel(const LevelVo& level);
    void setMilesToNextLevel(double miles);

private:
    FilteredText _level{field("levelTxt")};
    FilteredText _maxBet{field("maxBetTxt")};
    FilteredText _levelUpBonus{field("levelUpBonusTxt")};
    FilteredText _milesToNextLevel{field("milesToNextLevelTxt")};
};

} // namespace vevizir::lobby
