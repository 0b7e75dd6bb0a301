/*
 * Answers the requests of a visit to a slot machine: the list of destinations, the machine's data
 * and reels, the spins, and the result of a bonus game. The handlers read the parameters, leave
 * the decisions to the rules, and then turn the result and the changed player into the client's
 * JSON. What a player has at one destination, such as stars and waiting free spins, is its Stay,
 * which must be read after the rules have run. The helpers above the handlers each build one part
 * of an answer.
 */
#include "server/api/Records.h"
#include "server/base/Refusal.h"
#include "server/rules/Shopping.h"
#include "server/rules/Spin.h"

#include <fmt/format.h>

namespace vevizir::server::endpoint {
namespace {

// Level-ups to a lower level than this come without an offer.
constexpr int FIRST_LEVEL_WITH_SALE = 3;

// Gives a blank Stay for a destination without one, so callers need no case for it. It returns a
// copy: one taken before a spin does not show what the spin changed.
Stay stayAt(const Player& player, const Destination& destination) {
    const auto found = player.stays.find(destination.id);
    return found == player.stays.end() ? Stay{} : found->second;
}

std::string pictureOf(const Call& call, const char* kind, const Destination& destination) {
    // The kind holds the subfolder and the start of the name: "share/share" and the folder "rome"
    // give share/share_rome.png.
    return call.picture(fmt::format("{}_{}.png", kind, destination.folder));
}

Json starsRecord(const Stars& stars) {
    return {{"bigWinStar", stars.bigWin},
            {"megaWinStar", stars.megaWin},
            {"fiveInARowStar", stars.fiveInARow},
            {"scatterStar", stars.scatter},
            {"bonusGameStar", stars.bonusGame}};
}

Json paylineRecords(const Machine& machine) {
    Json list = Json::array();
    for (const Payline& rows : machine.paylines) {
        std::string pattern;
        // Rows count from 0 in the machine and from 1 for the client, one digit a reel: the rows
        // 1, 1, 0, 1, 1 become "22122". A single digit is enough only while a machine has at most
        // nine rows.
        for (int row : rows) pattern += static_cast<char>('1' + row);
        // The size is read before the record is added, so the first line gets 1.
        list.push_back({{"id", list.size() + 1}, {"lineIndex", list.size() + 1}, {"betLine", pattern}});
    }
    return list;
}

// The bonus symbol's values are the least and the most points of its game on all lines.
Json symbolRecord(const World& world, const Machine& machine, Symbol symbol) {
    Json values = Json::object();
    // Counts that pay nothing get no entry at all, so the client sees only those that win.
    for (int count = SHORTEST_WIN; count <= REEL_COUNT; ++count) {
        const int pay = machine.pay(symbol, count);
        if (pay == 0) continue;
        // An ordinary symbol pays a fixed amount, so its least and most are the same. Only the
        // bonus symbol has a real range.
        std::pair range{pay, pay};
        if (symbol == BONUS) {
            const BonusPrizes prizes(world.bonusGame, pay, machine.lineCount());
            range = {prizes.leastPoints(), prizes.mostPoints()};
        }
        values[fmt::format("value_{}_min", count)] = range.first;
        values[fmt::format("value_{}_max", count)] = range.second;
    }
    Json json{{"id", symbol}, {"index", symbol}, {"symbolType", "regular"}, {"valueType", "coins"}, {"value", values}};
    // The record starts as that of a regular symbol paying coins, and the special symbols
    // overwrite what differs. The wild one still pays in coins, so its valueType stays.
    if (symbol == WILD) json["symbolType"] = "wild";
    if (symbol == BONUS) json.update({{"symbolType", "bonus"}, {"valueType", "points"}});
    if (symbol == SCATTER) json.update({{"symbolType", "scatter"}, {"valueType", "free_spins"}});
    return json;
}

Json cellRecords(const std::vector<Cell>& cells) {
    Json list = Json::array();
    // The client's name for a cell's row is lineIndex; it has nothing to do with the paylines.
    for (const Cell& cell : cells) list.push_back({{"reelIndex", cell.reel}, {"lineIndex", cell.row}});
    return list;
}

Json bonusGameRecord(Call& call, const Destination& destination, const WonBonusGame& game) {
    Json levels = Json::array();
    for (const BonusLevel& level : call.world.bonusGame.levels) {
        // The size before adding, plus one, numbers the levels from 1.
        levels.push_back({{"levelIndex", levels.size() + 1},
                          {"maxWinChance", level.picks},
                          {"maxLoseChance", level.blanks},
                          {"totalSymbols", level.symbols}});
    }
    // The access code goes out with the game and comes back as a parameter of bonusResult.
    return {{"accessCode", game.accessCode},
            {"type", destination.bonusGameType},
            {"minWinAmount", game.prizes.smallest()},
            {"maxWinAmount", game.prizes.total()},
            {"assetLocation", call.origin + call.game.assets.bonusGamePackagePath()},
            {"levels", levels}};
}

// The client shows the level's bonus before it counts up the lines, so `userCoins` is the balance without them.
void addLevelUp(Json& answer, const Call& call, const LevelUp& levelUp, Amount userCoins) {
    answer["newLevelData"] = record::level(call, *levelUp.level);
    // Replaces the bonus that record::level took from the level's own data with the one that this
    // level-up carries, and adds the balance.
    answer["newLevelData"].update({{"levelUpBonus", levelUp.bonus}, {"userCoins", userCoins}});
    if (levelUp.level->index >= FIRST_LEVEL_WITH_SALE) {
        answer["currencySale"] = record::package(call, call.world.shop.levelUpSale);
        answer["currencySale"]["currencyType"] = "coinspromo"; // has the client take the open destination's picture
    }
    // Null when the new level opens no destination; the key is then left out.
    if (const Destination* unlocked = levelUp.unlocked) {
        answer["unlockedDestinationData"] = {
            {"id", unlocked->id},
            {"name", unlocked->name},
            {"unlockedDestinationAssetLocation", pictureOf(call, "unlock/unlock", *unlocked)},
            {"facebookShareAssetLocation", pictureOf(call, "share/share", *unlocked)}};
    }
}

SpinOrder readOrder(const Parameters& parameters) {
    const double perLine = parameters.number("amount_bet");
    // Amount may not hold every fraction that a double can. A bet that changes on its way through
    // Amount and back is refused here, so that the player is not charged a rounded bet that was
    // never asked for.
    refuseUnless(Amount::of(perLine).value() == perLine, "This bet is not offered.");
    // The parameters for an item, a booster and a currency are optional. Their absence is passed
    // on as nullopt or an empty text, for the spin's rules to judge.
    return {.bet = {parameters.whole("lines_bet"), Amount::of(perLine)},
            .itemId = parameters.wholeIfGiven("shopping_item_id"),
            .boosterId = parameters.wholeIfGiven("gift_item_id"),
            .currency = parameters.has("currency_type") ? parameters.text("currency_type") : ""};
}

} // namespace

Json destinations(Call& call) {
    Json list = Json::array();
    for (const Destination& destination : call.world.destinations) {
        const std::string poster = fmt::format("poster/poster_{}.png", destination.folder);
        // Overruled below for a destination that is coming soon, which is shown as such whatever
        // the player's level. It also shares its poster in place of a share picture.
        const char* status = call.hasUnlocked(destination) ? "enable" : "locked";
        list.push_back({{"id", destination.id},
                        {"index", destination.id},
                        {"name", destination.name},
                        {"status", destination.comingSoon ? "coming_soon" : status},
                        {"requiredLevel", destination.requiredLevel},
                        {"buttonClass", destination.buttonClass},
                        {"buttonAssetLocation", call.origin + call.game.assets.versionedPicturePath(poster)},
                        {"facebookShareAssetLocation",
                         destination.comingSoon ? call.picture(poster) : pictureOf(call, "share/share", destination)},
                        {"newRelease", destination.newRelease},
                        {"unlockPrice", ""},
                        {"collectionArtUrl", call.picture("collection/collection_")},
                        {"collectionCoins", destination.collectionCoins},
                        {"collectionBoosters", destination.collectionBoosters},
                        {"collectionCompleted", hasCompleted(call, destination)},
                        {"slotStars", starsRecord(stayAt(call.player, destination).stars)}});
    }
    return {{"DestinationData", list}};
}

Json slotData(Call& call) {
    const Destination& destination = unlockedDestination(call, call.parameters.whole("did"));
    // Must come before the rest: it tells whether this is the first visit, and the balance and the
    // stay in the answer are to be those after the arrival.
    const bool firstVisit = arrive(call, destination);
    // Free spins left from an earlier visit are played at the bet of their series, so while any
    // are left that bet is offered as the default in place of the level's.
    const FreeSpinSeries waiting = stayAt(call.player, destination).freeSpins;

    Json symbols = Json::array();
    // Symbols are numbered from 1, so the last one is SYMBOL_COUNT itself.
    for (Symbol symbol = 1; symbol <= SYMBOL_COUNT; ++symbol)
        symbols.push_back(symbolRecord(call.world, destination.machine, symbol));

    return {{"DestinationData",
             {{"Name", destination.name},
              {"AssetsLocation", call.origin + call.game.assets.destinationPackagePath(destination)},
              {"BetLines", paylineRecords(destination.machine)},
              {"LevelRequired", destination.requiredLevel},
              {"MaxLines", destination.machine.lineCount()},
              {"MaxBet", call.level().maxBet},
              {"FirstTime", firstVisit},
              {"BetAmounts", call.world.economy.betAmounts},
              {"DefaultBetAmount", waiting.left > 0 ? waiting.bet.perLine : call.level().defaultBet},
              {"BonusTokens", firstVisit ? destination.welcomeTokens : 0},
              {"BonusCoins", firstVisit ? destination.welcomeCoins : Amount()},
              {"fiveInARowFacebookShareAssetLocation", pictureOf(call, "win/five_in_a_row", destination)},
              {"megaWinFacebookShareAssetLocation", pictureOf(call, "share/mega_win", destination)},
              {"freeSpinResultsFacebookShareAssetLocation", pictureOf(call, "share/free_spins", destination)},
              {"SymbolValues", symbols}}},
            {"currencySale", record::package(call, call.world.shop.welcomeSale)},
            {"userTokens", call.player.tokens}};
}

// Turns the machine's strips, one list a reel, into rows that hold a cell for each reel. There are
// as many rows as the longest strip has symbols. With strips of 30 and 32 symbols there are 32
// rows, and the shorter reel's cells in the last two stay null.
Json reelData(Call& call) {
    const Destination& destination = unlockedDestination(call, call.parameters.whole("did"));
    Json rows = Json::array();
    for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
        const std::vector<Symbol>& strip = destination.machine.strips[reel];
        while (rows.size() < strip.size()) rows.push_back(Json::array_t(REEL_COUNT));
        // The rows needed for this strip exist by now; those added for a later, longer one have
        // null cells for this reel.
        for (std::size_t row = 0; row < strip.size(); ++row)
            rows[row][reel] = {{"id", strip[row]}, {"index", strip[row]}};
    }
    return {{"ReelData", rows},
            {"promoUrl", call.origin + SHARING_PROMOTION_PATH},
            {"freeSpins", stayAt(call.player, destination).freeSpins.left}};
}

Json spinReels(Call& call) {
    // The source of the stops is passed as a function, so a forced spin is used up only when the
    // rules ask for stops, and not by an order refused before that.
    const SpinResult result = spin(call, readOrder(call.parameters), std::bind_front(&Game::nextStops, &call.game));
    // Read after the spin, so that the free spins and stars include what it won or used.
    const Stay stay = stayAt(call.player, *result.destination);
    const Amount coins = call.player.coins - result.starsPrize; // the client adds that prize itself

    Json lines = Json::array();
    for (const LineWin& win : result.landing.lines)
        lines.push_back({{"pay_line_id", win.line}, {"winning_symbols", win.symbols}});

    // These keys are in every answer to a spin. The ones added further down appear only when their
    // event took place, except for the stars' prize, which is always sent.
    Json answer{{"lineResults", result.landing.stops},
                {"linesWon", lines},
                {"bonus", cellRecords(result.landing.bonus)},
                {"scatter", cellRecords(result.landing.scatter)},
                {"freeSpins", stay.freeSpins.left},
                {"coinsWon", result.coinsWon},
                {"coins", coins},
                {"tokens", call.player.tokens},
                {"xp", call.player.xp},
                {"badges", record::ownedBadges(call)},
                {"slotStars", starsRecord(stay.stars)}};
    answer["slotStars"]["slotStarsPrize"] = result.starsPrize;
    if (const auto& series = result.finishedSeries)
        answer["freeSpinResults"] = {{"totalCoins", series->won}, {"totalSpins", series->played}};
    // With 1,550 coins after the spin, a stars' prize of 50 and 200 won, `coins` is 1,500 and the
    // level-up shows 1,300; the client then counts the 200 up itself.
    if (result.advance.levelUp) addLevelUp(answer, call, *result.advance.levelUp, coins - result.coinsWon);
    if (result.advance.upgraded) answer["frequentFlyerStatus"] = record::frequentFlyerStatus(call);
    if (result.usedBooster) answer["updatedGiftItem"] = record::booster(*result.usedBooster);
    if (result.bonusGame) answer["bonusGameData"] = bonusGameRecord(call, *result.destination, *result.bonusGame);
    return {{"SpinResult", answer}};
}

Json bonusResult(Call& call) {
    const Parameters& given = call.parameters;
    // The braces evaluate their entries from left to right, so the first parameter that is missing
    // or malformed is the one named in the refusal, before the game is finished.
    const Amount coins = finishBonusGame(call, {given.text("access_code"), given.whole("cw"), given.number("wd"),
                                                given.number("xw"), given.number("tw"), given.text("p")});
    // The badges are worked out after the game is finished, so one that it has just earned is
    // included.
    return {{"coins", coins}, {"badges", record::ownedBadges(call)}};
}

// This can arrive after the next destination has been opened, so it must not close anything.
Json endVisit(Call&) {
    return Json::object();
}

} // namespace vevizir::server::endpoint
