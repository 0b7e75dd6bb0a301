/*
 * Shows the latest big winners as a strip of tiles and asks for new data at intervals. The
 * mediator passes the model's winners to the module on registering and whenever new data is
 * announced. The module sorts and keeps them, and builds tiles only once its holder exists, so
 * winners may arrive before or after creation. Each tile chooses its look when it reaches the
 * stage.
 */
#include "game/social/recentwinners/RecentWinner.h"

#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/model/util/SortVector.h"
#include "game/model/util/TextFormatter.h"
#include "game/social/ProfilePicture.h"

namespace vevizir::social {

namespace {

// Forty rounds of three minutes keep the strip asking for two hours.
constexpr Millis RELOAD_INTERVAL = 3min;
constexpr int RELOAD_COUNT = 40;
constexpr std::size_t MAX_WHOLE_NAME_LENGTH = 10;
constexpr double LARGEST_AMOUNT_WITH_CENTS = 999;
constexpr Colour OWN_LEVEL_COLOUR = Colour::rgb(0x41CEB8);

TileContent contentOf(const PlayerVO& winner) {
    // Ten characters are kept whole; from eleven on the name goes through FormatName.
    const bool longName = characterCount(winner.name) > MAX_WHOLE_NAME_LENGTH;
    return {
        .fbId = winner.fbId,
        .name = toUpper(longName ? TextFormatter::FormatName(winner.name) : winner.name),
        .level = std::to_string(winner.level),
        .coins = formatCurrency(winner.recentWin, winner.recentWin > LARGEST_AMOUNT_WITH_CENTS ? 0 : 2),
        .status = winner.frequentFlyerStatus,
        .isYou = winner.isYou,
    };
}

} // namespace

RecentWinnerWidget::RecentWinnerWidget(TileContent content)
    : PlayerTile("RecentWinnerWidget", "recentWinnerNameTxt", std::move(content)) {
    // Added once here, before the tile reaches the stage and writes its texts.
    _content.level.insert(0, "Level ");
}

void RecentWinnerWidget::setEnable(bool enable) {
    _isEnable = enable;
    showLook(ENABLE, enable);
}

void RecentWinnerWidget::setFilled(bool filled) {
    // A filled tile counts as not enabled, the reverse of what setEnable(true) records.
    _isEnable = !filled;
    showLook(FILLED, filled);
}

void RecentWinnerWidget::setIsYou(bool isYou) {
    _content.isYou = isYou;
    showLook(YOU, isYou);
}

void RecentWinnerWidget::onAddedToStage() {
    if (!friendFbId().empty()) {
        writeTexts();
        setFilled(true);
    }
    // Runs after the filling, which has just cleared _isEnable. The player's own tile thus ends up
    // enabled, and the others do not.
    if (isYou()) {
        highlightTexts();
        levelTxt.setColour(OWN_LEVEL_COLOUR);
        setEnable(true);
    }
}

void RecentWinnerWidget::showLook(std::string_view look, bool wanted) {
    // An unwanted look changes nothing: setFilled(false) leaves the current frame standing.
    if (isYou()) stopAt(YOU);
    else if (wanted) stopAt(look);
}

void RecentWinnerModule::setRecentWinners(const PlayerList& winners) {
    // The highest index comes first. The sorted list is kept even if the strip is not built yet,
    // and onCreationComplete then shows it.
    _winners = SortVector::Sort(winners, &PlayerVO::index, SortVector::NUMERIC | SortVector::DESCENDING);
    if (_holder) displayWinners();
}

void RecentWinnerModule::onCreationComplete() {
    _holder = add<Sprite>();
    _holder->moveTo(PAGE_X_POS, PAGE_Y_POS);
    // Drops any fraction, so the strip starts on a whole coordinate: 12.7 becomes 12.
    x = std::trunc(x);
    airplane->stopAt("recentBigWinners");
    if (_winners) displayWinners();
    _reloadTimer.repeat(
        RELOAD_INTERVAL, [this] { raise(RecentWinnerEvent::REQUEST_RECENT_WINNER_DATA); }, RELOAD_COUNT);
}

void RecentWinnerModule::displayWinners() {
    _holder->removeAllChildren();
    for (const auto& winner : *_winners) {
        // Counts the tiles built, not the winners visited, so a nameless winner takes no place.
        // The third tile lies at 2 * (70 + 5) = 150, the seventh and last at 450.
        const std::size_t position = _holder->numChildren();
        if (position == MAX_ITEMS_PER_PAGE) break;
        if (winner->name.empty()) continue;

        const auto tile = _holder->add<RecentWinnerWidget>(contentOf(*winner));
        tile->x = static_cast<double>(position) * (RECENT_WINNER_ITEM_WIDTH + RECENT_WINNER_ITEM_GAP);
        tile->handCursor = winner->isYou;
        loadProfilePicture(tile->picHolderMc, winner->fbId);
    }
    // Raised after every rebuild, even if no winner gave a tile.
    raise(RecentWinnerEvent::RECENT_WINNER_READY);
}

void RecentWinnerMediator::onRegister() {
    contextBus.on(RecentWinnerEvent::RECENT_WINNER_DATA_RECEIVED, [this] { showWinners(); });
    relay(view, moduleBus,
          {FriendsLeaderboardEvent::FRIEND_SELECTED, RecentWinnerEvent::RECENT_WINNER_READY,
           ClientEvent::SHOW_INVITE_FRIENDS_SECTION, SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED,
           SocialEvent::ACHIEVEMENT_SHARED});
    relay(view, contextBus, {RecentWinnerEvent::REQUEST_RECENT_WINNER_DATA});
    // Comes after the relays, because building the tiles raises RECENT_WINNER_READY, which has to
    // reach the module bus.
    showWinners();
}

} // namespace vevizir::social
