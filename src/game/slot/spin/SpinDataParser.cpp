/*
 * Turns the text of a spin answer into a SpinData and writes what concerns them into the two
 * models it is given. parse() reads the reel stops first, then the lines and symbols, then the
 * balances, and leaves the occasional parts to readOccasions(); the small read functions each map
 * one JSON object to one value. The stops and lists are checked before the bonus game or the slot
 * is changed, so an answer that fails there leaves both as they were.
 */
#include "game/slot/spin/SpinDataParser.h"

#include "game/service/http/HTTPServiceAbstract.h"
#include "game/slot/reels/Reel.h"

namespace vevizir::slot {
namespace {

// Each bonus or scatter symbol in view is named once.
constexpr std::size_t SYMBOLS_IN_VIEW = std::size_t{REEL_COUNT} * Reel::ROWS;

// The member, unless it is a list of more than `most` entries. Anything else maps to nothing.
Json listOfAtMost(const Json& data, std::string_view member, std::size_t most) {
    Json list = data[member];
    // A list of exactly `most` entries still passes. The size is checked before the caller's map()
    // builds anything from the list.
    if (list.isList() && list.size() > most) fail("the spin names {} {}, more than the slot has", list.size(), member);
    return list;
}

SymbolPosition readPosition(const Json& data) {
    return {.reelIndex = data["reelIndex"].integer(), .lineIndex = data["lineIndex"].integer()};
}

LineWonVO readLineWon(const Json& data, const SlotModel& slot) {
    // The answer names the line by its id alone; the line and its index are both looked up in the
    // slot.
    const unsigned id = data["pay_line_id"].unsignedInteger();
    return {.line = slot.getBetLineLineById(id),
            .lineIndex = slot.getBetLineIndexById(id),
            .winningSymbols = data["winning_symbols"].unsignedInteger()};
}

FreeSpinResults readFreeSpinResults(const Json& data) {
    return {.totalCoins = data["totalCoins"].number(), .totalSpins = data["totalSpins"].number()};
}

UnlockedDestination readUnlockedDestination(const Json& data) {
    return {.id = data["id"].integer(),
            .name = data["name"].text(),
            .unlockedDestinationAssetLocation = data["unlockedDestinationAssetLocation"].text(),
            .facebookShareAssetLocation = data["facebookShareAssetLocation"].text()};
}

// The miles and times stay text, as the user model holds them. SpinLedger turns the miles into a
// number just to test their sign.
FrequentFlyerStatusData readFrequentFlyerStatus(const Json& data) {
    return {.id = data["id"].unsignedInteger(),
            .status = data["status"].text(),
            .remainingMiles = data["remainingMiles"].text(),
            .remainingDays = data["remainingDays"].text(),
            .remainingHours = data["remainingHours"].text(),
            .remainingMinutes = data["remainingMinutes"].text(),
            .highestProgram = data["highestProgram"].flag(),
            .cumulativeMiles = data["cumulativeMiles"].text()};
}

// A prize that is negative or not a number fails the comparison and becomes 0: -50 gives 0, while
// 200 stays 200.
StarsData readStars(const Json& data) {
    return {.bigWinStar = data["bigWinStar"].flag(),
            .megaWinStar = data["megaWinStar"].flag(),
            .fiveInARowStar = data["fiveInARowStar"].flag(),
            .scatterStar = data["scatterStar"].flag(),
            .bonusGameStar = data["bonusGameStar"].flag(),
            .slotStarsPrize = data["slotStarsPrize"].number() > 0 ? data["slotStarsPrize"].number() : 0};
}

// What only some spins bring.
void readOccasions(const Json& data, SpinResultVO& result, const BadgeModel& catalogue) {
    // A part that the answer lacks leaves its field unset, and SpinLedger tests such fields before
    // it uses them.
    if (const Json series = data["freeSpinResults"]; series.present()) {
        result.freeSpinResults = readFreeSpinResults(series);
    }
    // parse() looks at this level afterwards to decide whether the slot's limit changes.
    if (const Json level = data["newLevelData"]; level.present()) result.newLevelData = LevelVo::fromJson(level);
    if (const Json unlocked = data["unlockedDestinationData"]; unlocked.present()) {
        result.unlockedDestination = readUnlockedDestination(unlocked);
    }
    if (const Json status = data["frequentFlyerStatus"]; status.present()) {
        result.frequentFlyerStatus = readFrequentFlyerStatus(status);
    }
    result.currencySaleVO = CurrencySaleVO::fromJson(data["currencySale"]);
    result.badges = OwnedBadge::listFromJson(data["badges"], catalogue);
    // Overwrites the StarsData that the result already holds. Without the member that object stays
    // as it was made, so readers such as SpinLedger::enterAwards() can dereference it without a
    // test.
    if (const Json stars = data["slotStars"]; stars.present()) *result.starsData = readStars(stars);
}

} // namespace

SpinData SpinDataParser::parse(std::string_view answer, SlotModel& slot, BonusGameModel& bonusGame) const {
    const Json document = readAnswer(answer);
    const Json data = document.required("SpinResult");

    const auto result = std::make_shared<SpinResultVO>();
    result->lineResults = readStopPositions(data["lineResults"]);
    // A line played wins once at most.
    result->linesWon = listOfAtMost(data, "linesWon", slot.betLines.size()).map([&](const Json& won) {
        return readLineWon(won, slot);
    });
    result->bonus = listOfAtMost(data, "bonus", SYMBOLS_IN_VIEW).map(readPosition);
    result->scatter = listOfAtMost(data, "scatter", SYMBOLS_IN_VIEW).map(readPosition);
    result->freeSpins = data["freeSpins"].unsignedInteger();
    result->coinsWon = data["coinsWon"].number();
    // "coins" and "tokens" are the balances once the spin is settled; the win by itself is
    // "coinsWon".
    result->userCoinsAfterSpin = data["coins"].number();
    result->userTokensAfterSpin = data["tokens"].number();
    result->xp = data["xp"].number();
    readOccasions(data, *result, *badgeCatalogue);

    // Runs for each spin, whether or not the answer has bonus game data, and only after all the
    // checks on stops and lists have passed.
    bonusGame.readParameters(data["bonusGameData"]);
    const Json gift = data["updatedGiftItem"];
    SpinData spin{result, gift.present() ? GiftItemVO::fromJson(gift) : nullptr};
    // A level-up brings its own bet limit. The jackpot value is set again only once maxBet holds
    // the new limit.
    if (result->newLevelData) {
        slot.maxBet = result->newLevelData->maxBet;
        slot.setJackpotValue();
    }
    return spin;
}

// Gives one stop per reel, in reel order, or fails the whole spin; a partial list is never
// returned.
std::vector<int> SpinDataParser::readStopPositions(const Json& list) const {
    if (!list.isList() || list.size() != REEL_COUNT) fail("the spin has no stop for each reel");
    std::vector<int> stops;
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        // A missing entry becomes NaN, which fails both comparisons below and so is refused like a
        // place off the strip.
        const double place = list[reel].present() ? list[reel].number() : NOT_A_NUMBER;
        // Compared as a double, because casting one that does not fit an int is undefined. On a
        // strip of 30 places 0 to 29 pass, 30 and -0.5 fail, and 29.6 passes and is cut to 29 by
        // the cast below.
        const bool onStrip = place >= 0 && place < static_cast<double>(strips->strip(reel).size());
        // The message counts reels from 1, the code from 0.
        if (!onStrip) fail("reel {} cannot stop at {}", reel + 1, place);
        stops.push_back(static_cast<int>(place));
    }
    return stops;
}

} // namespace vevizir::slot
