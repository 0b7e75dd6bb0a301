#pragma once

#include "engine/display/Clip.h"
#include "game/kit/FilterApplicator.h"

namespace vevizir::inline kit {

// How many of a destination's five stars the player holds. 150 x 30 at rest; the fifth award hangs a banner below it.
// Stars are numbered from 1, and never go out again.
class StarWinDisplay final : public Clip {
public:
    static constexpr unsigned STAR_COUNT = 5;

    StarWinDisplay() : Clip("StarWinDisplay") {}

    // The coins for all five stars, shown by the fifth award.
    void setStarPrize(std::string_view prize) { _starPrize.setText(prize); }

    // The award sequence, which lights the star on its way and cuts off an earlier one. Harmless for other numbers.
    void playStarAnim(unsigned star);
    // Lights a star without its sequence. Harmless for other numbers.
    void enableStar(unsigned star);
    void enableStarsUpTo(unsigned count);

    void show() { visible = true; }
    void hide() { visible = false; }

private:
    FilteredText _starPrize{field("starPrizeTxt")};
};

using IStarWin = StarWinDisplay;

} // namespace vevizir::inline kit
