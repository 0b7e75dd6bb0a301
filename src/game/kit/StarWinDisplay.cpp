/*
 * Turns star numbers into the names of frame labels and parts, such as "star3" and "star3Mc", and
 * drops numbers outside 1 to 5 first.
 */
#include "game/kit/StarWinDisplay.h"

#include <algorithm>

namespace vevizir::inline kit {
namespace {

bool isStar(unsigned star) {
    return star >= 1 && star <= StarWinDisplay::STAR_COUNT;
}

} // namespace

void StarWinDisplay::playStarAnim(unsigned star) {
    if (isStar(star)) playFrom(fmt::format("star{}", star));
}

void StarWinDisplay::enableStar(unsigned star) {
    if (isStar(star)) part(fmt::format("star{}Mc", star)).playFrom("enable");
}

void StarWinDisplay::enableStarsUpTo(unsigned count) {
    // A count of 9 stops at star 5, and 0 lights none.
    for (unsigned star = 1; star <= std::min(count, STAR_COUNT); ++star) enableStar(star);
}

} // namespace vevizir::inline kit
