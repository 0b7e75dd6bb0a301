/*
 * Composes the addresses that the configuration supplies only in pieces, and looks up
 * frequent-flyer statuses by name. Each story method pairs an action with its object, writes the
 * ids and amounts into a query, and leaves the joining and escaping to `story`. Nothing is cached,
 * so a result reflects the configuration at the moment of the call.
 */
#include "game/model/game/GameModel.h"

#include "engine/core/Text.h"
#include "game/model/util/AssetAddress.h"

#include <fmt/core.h>

#include <cctype>

namespace vevizir::inline model {

namespace {

// The `escape` of ECMA-262, which the social network expects. Unlike a query's encoding it keeps slashes.
std::string escape(std::string_view text) {
    constexpr std::u32string_view KEPT = U"@*_+-./";
    constexpr unsigned FIRST_PAIRED = 0x10000; // from here on UTF-16 takes two units for a character
    std::string escaped;
    for (const unsigned code : decodeUtf8(text)) {
        if (code >= FIRST_PAIRED) {
            // The offset from 0x10000 is split into a high and a low half of ten bits each. For
            // U+1F600 the offset is 0xF600, which gives "%uD83D%uDE00". The low half can be taken
            // from `code` itself, because subtracting 0x10000 does not touch the last ten bits.
            escaped += fmt::format("%u{:04X}%u{:04X}", 0xD800 + ((code - FIRST_PAIRED) >> 10), 0xDC00 + (code & 0x3FF));
        } else if (code > 0xFF) {
            // Codes above 0xFF have to be caught here, since `std::isalnum` in the next test is
            // defined only for values that fit an unsigned char. The euro sign becomes "%u20AC".
            escaped += fmt::format("%u{:04X}", code);
        } else if (std::isalnum(static_cast<int>(code)) || KEPT.find(code) != KEPT.npos) {
            escaped += static_cast<char>(code);
        } else {
            escaped += fmt::format("%{:02X}", code);
        }
    }
    return escaped;
}

// The query is appended without a "?" of its own, so the configured object has to end with
// whatever introduces it.
std::string story(const Address& action, const Address& object, const std::string& query) {
    return action() + escape(object() + query);
}

std::string destinationQuery(double destinationId) {
    return "dest_id=" + numberToText(destinationId);
}

std::string winQuery(double destinationId, double coins) {
    return destinationQuery(destinationId) + "&coins=" + numberToText(coins);
}

} // namespace

std::string GameModel::externalAssetsUrl() const {
    // Cuts at the first occurrence of the extension, so whatever follows it is dropped as well. If
    // the extension does not occur, the whole location is the stem.
    const std::string stem = externalAssetsLocation.substr(0, externalAssetsLocation.find(PACKAGE_EXTENSION));
    return stem + "_mobile" + std::string(PACKAGE_EXTENSION);
}

std::string GameModel::vevizirLogoUrl() const {
    // Calling the address instead of taking its `piece()` would put `URL_PROTOCOL` in front.
    return assetBucketDomain.piece() + "/fb_assets/logo/vevizir_logo_75x75_white_bkg.png";
}

// If several programmes share the name, the first in list order is returned. The record is shared
// with the list, so a change to it shows in both.
std::shared_ptr<FrequentFlyerProgramVO> GameModel::getFrequentFlyerProgramByStatusName(std::string_view status) const {
    for (const auto& program : frequentFlyerPrograms) {
        if (toLower(program->status) == toLower(status)) return program;
    }
    return nullptr;
}

std::string GameModel::getPlayingDestination(double destinationId) const {
    return story(playingDestination, destination, destinationQuery(destinationId));
}

std::string GameModel::getPlayingBonusGame(double destinationId) const {
    return story(playingBonusGame, bonusGame, destinationQuery(destinationId));
}

std::string GameModel::getHitFiveInARow(double destinationId, double coins) const {
    return story(hitFiveInARow, fiveInARow, winQuery(destinationId, coins));
}

std::string GameModel::getWinMegaWin(double destinationId, double coins) const {
    return story(winMegaWin, megaWin, winQuery(destinationId, coins));
}

std::string GameModel::getWinBigWin(double destinationId, double coins) const {
    return story(winBigWin, bigWin, winQuery(destinationId, coins));
}

std::string GameModel::getWinFreeSpin(double destinationId, double freeSpins) const {
    // `winQuery` does not fit here, because the amount goes out under the name `freeSpins`.
    return story(winFreeSpin, freeSpin, destinationQuery(destinationId) + "&freeSpins=" + numberToText(freeSpins));
}

std::string GameModel::getIsFrequentFlyer(double programId) const {
    return story(isFrequentFlyer, frequentFlyer, "ffp_id=" + numberToText(programId));
}

std::string GameModel::getGoUpLevel(double levelIndex, double miles) const {
    return story(goUpLevel, level, "level=" + numberToText(levelIndex) + "&miles=" + numberToText(miles));
}

} // namespace vevizir::inline model
