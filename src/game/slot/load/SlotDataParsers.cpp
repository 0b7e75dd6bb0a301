#include "game/slot/load/SlotDataParsers.h"

#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::slot {
namespace {

constexpr double NO_BONUS_COINS = -1;

// The line buttons stand fifteen to a side of the reels, and the art seats thirty lines; the world has up to thirty.
constexpr std::size_t MOST_BET_LINES = 30;
// Each is a step of the plus and minus buttons; the world has nineteen.
constexpr std::size_t MOST_BET_AMOUNTS = 100;
// The reels' art has thirteen symbols, ten still and three animated, and the pay table a row for each.
constexpr std::size_t MOST_SYMBOL_VALUES = 13;
// The reels run one and a half of their tallest strip in the length of the spin's sound, so that a strip this long
// already passes by faster than the eye can follow; the world's strips have some thirty symbols.
constexpr std::size_t MOST_STRIP_ROWS = 1000;

Json requiredList(const Json& data, std::string_view member, std::size_t most) {
    Json list = data.required(member);
    if (!list.isList()) fail("\"{}\" is no list", member);
    if (list.size() > most) fail("\"{}\" has {} entries, more than a slot can show", member, list.size());
    return list;
}

BetLine readBetLine(const Json& data) {
    return {.id = data["id"].unsignedInteger(),
            .betLine = data["betLine"].text(),
            .lineIndex = data["lineIndex"].unsignedInteger()};
}

std::shared_ptr<ReelSymbolVO> readSymbol(const Json& data) {
    const Json value = data["value"].present() ? data["value"] : Json::object();
    return std::make_shared<ReelSymbolVO>(ReelSymbolVO{
        .id = data["id"].unsignedInteger(),
        .symbolIndex = data["index"].unsignedInteger(),
        .symbolType = data.required("symbolType").text(),
        .valueType = data["valueType"].text(),
        .value2Min = value["value_2_min"].number(),
        .value2Max = value["value_2_max"].number(),
        .value3Min = value["value_3_min"].number(),
        .value3Max = value["value_3_max"].number(),
        .value4Min = value["value_4_min"].number(),
        .value4Max = value["value_4_max"].number(),
        .value5Min = value["value_5_min"].number(),
        .value5Max = value["value_5_max"].number(),
    });
}

void readBet(const Json& data, SlotModel& slot) {
    slot.betLines = requiredList(data, "BetLines", MOST_BET_LINES).map(readBetLine);
    slot.maxLines = data["MaxLines"].unsignedInteger();
    slot.linesBet = slot.maxLines;
    slot.maxBet = data["MaxBet"].number();
    slot.betAmounts =
        requiredList(data, "BetAmounts", MOST_BET_AMOUNTS).map([](const Json& amount) { return amount.number(); });
    if (slot.betAmounts.empty()) fail("the slot has no amounts to bet");
    slot.selectBetAmount(data["DefaultBetAmount"].number());
}

ReelRow readRow(const Json& data) {
    ReelRow row;
    for (std::size_t reel = 0; reel < row.size(); ++reel) {
        const Json cell = data[reel];
        if (cell.present()) row[reel] = {.id = cell["id"].unsignedInteger(), .index = cell["index"].unsignedInteger()};
    }
    return row;
}

} // namespace

SlotData SlotDataParser::parse(std::string_view answer, SlotModel& slot) const {
    const Json document = readAnswer(answer);
    const Json data = document.required("DestinationData");

    slot.reset();
    slot.name = data.required("Name").text();
    slot.listedAssetsLocation = data.required("AssetsLocation").text();
    slot.levelRequired = data["LevelRequired"].unsignedInteger();
    readBet(data, slot);

    slot.firstTime = data["FirstTime"].flag();
    slot.bonusTokens = document["userTokens"].present() ? data["BonusTokens"].unsignedInteger() : 0;
    slot.bonusCoins = data["BonusCoins"].present() ? data["BonusCoins"].number() : NO_BONUS_COINS;

    slot.fiveInARowFacebookShareAssetLocation = data["fiveInARowFacebookShareAssetLocation"].text();
    slot.megaWinFacebookShareAssetLocation = data["megaWinFacebookShareAssetLocation"].text();
    slot.freeSpinResultsFacebookShareAssetLocation = data["freeSpinResultsFacebookShareAssetLocation"].text();

    slot.symbolValues = requiredList(data, "SymbolValues", MOST_SYMBOL_VALUES).map(readSymbol);
    slot.setJackpotValue();
    return {.currencySaleVO = CurrencySaleVO::fromJson(document["currencySale"]),
            .userTokens = document["userTokens"].number()};
}

ReelData ReelDataParser::parse(std::string_view answer) const {
    const Json document = readAnswer(answer);
    const Json freeSpins = document["freeSpins"];
    return {.reelValues = requiredList(document, "ReelData", MOST_STRIP_ROWS).map(readRow),
            .promoUrl = document["promoUrl"].text(),
            .freeSpins = freeSpins.number() > 0 ? freeSpins.unsignedInteger() : 0};
}

} // namespace vevizir::slot
