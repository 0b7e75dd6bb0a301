/*
 * Fills the profile's status page from one membership and the list of programmes. setData writes
 * the card, the countdown and the mileage texts, then hands the programmes to the table, which
 * fills numbered rows of text fields. Those fields are looked up by names built here, so the
 * formats must agree with the artwork.
 */
#include "game/lobby/profile/FrequentFlyerStatusDisplay.h"

#include "engine/core/Text.h"
#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"
#include "game/model/text/TextModel.h"

namespace vevizir::lobby {
namespace {

constexpr unsigned TABLE_ROWS = 5;

std::string markerName(unsigned row) {
    return fmt::format("ffp{}ActiveMc", row);
}

} // namespace

FFPTable::FFPTable() : Clip("FFPTable") {
    for (unsigned row = 1; row <= TABLE_ROWS; ++row) part(markerName(row)).visible = false;
}

void FFPTable::setPrograms(const FrequentFlyerProgramList& programs, std::string_view playerStatus) {
    for (const auto& program : programs) {
        // Rows run one behind the index: index 2 fills row 1 and index 6 fills row 5, while index
        // 1 gives row 0 and is skipped.
        const unsigned row = program->index - 1;
        if (isBaseStatus(program->status) || row < 1 || row > TABLE_ROWS) continue;
        // Both sides are lowered, so a difference in case alone does not lose the marker.
        fillRow(row, *program, toLower(program->status) == toLower(playerStatus));
    }
}

void FFPTable::fillRow(unsigned row, const FrequentFlyerProgramVO& program, bool marked) {
    // Joins column and row into a name: requiredMiles in row 3 is requiredMiles3Txt.
    const auto cell = [&](std::string_view column) -> TextField& { return field(fmt::format("{}{}Txt", column, row)); };
    cell("requiredMiles")
        .setHtmlText(fmt::format("<font color='#FEE978'>{}</font> <font size='13'>Miles</font>",
                                 formatMiles(program.requiredMiles)));
    cell("coinsDiscount").setText("x" + numberToText(program.coinPackagesMultiplier));
    cell("tokensDiscount").setText("x" + numberToText(program.tokenPackagesMultiplier));
    cell("dailyBonusFactor").setText("x" + numberToText(program.dailyBonusFactor));
    part(markerName(row)).visible = marked;
}

void FFPProgressBar::setProgress(int value, int minimum, int maximum) {
    const double range = static_cast<double>(maximum) - minimum;
    // Equal limits would divide by zero, so the share is 0 then. A value of 150 between 100 and
    // 300 gives 50 / 200, a quarter of the width.
    const double share = range == 0 ? 0 : (static_cast<double>(value) - minimum) / range;
    tween(*this, part("progressBar"), 1s).width(share * width()).delay(1s);
}

void FrequentFlyerStatusDisplay::setData(const Membership& membership, const FrequentFlyerProgramList& programs) {
    travelerStatusMc.visible = isBaseStatus(membership.status);
    membership.printOn(frequentFlyerCard);
    frequentFlyerCard.showUserPicIfMissing(membership.pictureUrl);
    dayTimeCounter.setDayAndTime(membership.daysLeft, membership.hoursLeft, membership.minutesLeft);

    milesToUpgradeTxt.setText(formatMiles(membership.milesToUpgrade));
    milesToAvoidDowngradeTxt.setText(membership.milesToKeepStatus());
    const auto& program = membership.program;
    reviewTxt.setText(program ? TextModel::FFPDetailsReviewInfo(numberToText(program->requiredDays)) : "");
    ffpTable.setPrograms(programs, membership.status);
}

} // namespace vevizir::lobby
