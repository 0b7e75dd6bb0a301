/*
 * Maps the type named in an event to what the social network is told. For silent stories
 * `storyPath` asks the game model for a path, and for wall posts `wallPost` gathers title,
 * message, picture and link. Both return nothing for a type they do not know, and the commands
 * then send nothing. A new type therefore needs a branch in the matching function before its event
 * has an effect.
 */
#include "game/social/command/StoryCommands.h"

#include "engine/core/Text.h"
#include "game/event/ClientEvent.h"
#include "game/event/Keys.h"
#include "game/model/game/GameModel.h"
#include "game/model/text/TextModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/social/ISocialService.h"

#include <optional>

namespace vevizir::social {

namespace {

constexpr auto LEVEL_UP = "level_up";

// Jackpots and level-ups are announced too, but have no story.
std::optional<std::string> storyPath(const GameModel& game, const Event& event) {
    const std::string type = event.get(key::fbObjectType);
    const int destination = event.get(key::destinationId);
    // Not every story carries coins: the sample `bonus_game` event has none. The value is used
    // only in the branches that pass it on.
    const double coins = event.get(key::coins);

    if (type == "destination") return game.getPlayingDestination(destination);
    if (type == "bonus_game") return game.getPlayingBonusGame(destination);
    if (type == "five_in_a_row") return game.getHitFiveInARow(destination, coins);
    if (type == "mega_win") return game.getWinMegaWin(destination, coins);
    if (type == "big_win") return game.getWinBigWin(destination, coins);
    if (type == "free_spin") return game.getWinFreeSpin(destination, event.get(key::freeSpins));
    if (type == "frequent_flyer") return game.getIsFrequentFlyer(event.get(key::ffpId));
    // Unknown types end here as well, so a misspelt type is dropped without a sign.
    return std::nullopt;
}

// What `postToWall` needs, apart from the tag line, which is the same for each post.
struct WallPost {
    // Goes out with the post, and also tells `execute` whether this was a level-up.
    std::string shortType;
    std::string title;
    std::string message;
    std::string pictureUrl;
    // The default lets a branch leave the link out; only the level-up fills it.
    std::string link = {}; // empty for the game's own page
};

// `player` is the name to put into the message. The texts common to several types are read up
// front, and a branch uses those it needs.
std::optional<WallPost> wallPost(const std::string& player, const Event& event) {
    const std::string type = event.get(key::shareType);
    const std::string destination = event.get(key::destinationName);
    const std::string coins = event.get(key::coinsWonText);
    const std::string status = event.get(key::ffpStatus);
    const std::string picture = event.get(key::facebookShareAssetLocation);

    if (type == "unlocked_destination") {
        return WallPost{"un_dest", TextModel::FacebookDestinationUnlockedTitle(destination),
                        TextModel::FacebookDestinationUnlockedMsg(player, destination), picture};
    }
    // The same achievement shared from another place: the wording and the short type differ, while
    // the picture comes from the same key.
    if (type == "unlocked_destination_my_trips") {
        return WallPost{"un_dest_mt", TextModel::FacebookDestinationUnlockedShareTitle(destination),
                        TextModel::FacebookDestinationUnlockedShareMsg(player, destination), picture};
    }
    // The type must stay unshortened here, because `execute` compares the short type with
    // `LEVEL_UP` to decide about the promo.
    if (type == LEVEL_UP) {
        return WallPost{type, TextModel::FacebookLevelUpTitle,
                        TextModel::FacebookLevelUpMsg(player, event.get(key::milesTraveled), event.get(key::newLevel)),
                        picture, event.get(key::promoUrl)};
    }
    // This win, the mega win and the free spin results each take the picture from a key of their
    // own, not from the shared `facebookShareAssetLocation`.
    if (type == "five_in_a_row") {
        return WallPost{type, TextModel::FacebookFiveInARowTitle, TextModel::FacebookFiveInARowMsg(player, destination),
                        event.get(key::fiveInARowFacebookShareAssetLocation)};
    }
    if (type == "mega_win") {
        return WallPost{type, TextModel::FacebookMegaWinTitle,
                        TextModel::FacebookMegaWinMsg(player, destination, coins),
                        event.get(key::megaWinFacebookShareAssetLocation)};
    }
    if (type == "free_spin_results") {
        return WallPost{"free_spins", TextModel::FacebookFreeSpinResultsTitle,
                        TextModel::FacebookFreeSpinResultsMsg(player, coins, numberToText(event.get(key::spinsWon))),
                        event.get(key::freeSpinResultsFacebookShareAssetLocation)};
    }
    if (type == "ffp_status_upgrade") {
        return WallPost{"ffp_upgrade", TextModel::FacebookFFPUpgradeTitle,
                        TextModel::FacebookFFPUpgradeMsg(player, status), picture};
    }
    if (type == "ffp_status_upgrade_my_trips") {
        return WallPost{"ffp_upgrade_mt", TextModel::FacebookFFPUpgradeShareTitle,
                        TextModel::FacebookFFPUpgradeShareMsg(player, status), picture};
    }
    return std::nullopt;
}

} // namespace

void PostFbActionCommand::execute(const Event& event) {
    if (const auto path = storyPath(*game, event)) social->postFbAction(*path);
}

void ShareAchievementCommand::execute(const Event& event) {
    const auto post = wallPost(user->name, event);
    if (!post) return;

    social->postToWall(post->title, post->message, TextModel::FacebookTagLine, post->pictureUrl, post->shortType,
                       post->link);
    // Follows the call that posts, and is not sent for other achievements.
    if (post->shortType == LEVEL_UP) moduleBus.send(ClientEvent::SEND_USE_AUTO_PROMO);
}

} // namespace vevizir::social
