/*
 * Pairs the shell's view classes with their mediator classes and then asks for the game's
 * configuration. The single command here is the last link of the configuration chain and runs
 * inside the send of the social link. Two kinds of pair are mapped: the pop-ups pass byHand, while
 * the other views take the map's default way. The final send must stay behind the whole list,
 * since it sets the start-up in motion.
 */
#include "engine/framework/MediatorMap.h"
#include "game/event/ClientEvent.h"
#include "game/lobby/profile/ProfilePopUp.h"
#include "game/lobby/selector/DestinationSelector.h"
#include "game/lobby/status/FFPDowngradePopUp.h"
#include "game/lobby/status/FFPUpgradePopUp.h"
#include "game/popup/notice/ErrorPopUp.h"
#include "game/popup/notice/FeedbackPopUp.h"
#include "game/popup/notice/RecentWinnerPopUp.h"
#include "game/popup/offer/CurrencySalePopUp.h"
#include "game/popup/offer/InAppOfferPopUp.h"
#include "game/popup/offer/ShortagePopUps.h"
#include "game/popup/startup/DailyBonusPopUp.h"
#include "game/popup/startup/GenericMessagePopUp.h"
#include "game/popup/startup/LikePopUp.h"
#include "game/popup/startup/NewDestinationPopUp.h"
#include "game/popup/startup/NewPromotionPopUp.h"
#include "game/popup/startup/WelcomePopUp.h"
#include "game/shell/config/ConfigureCommands.h"
#include "game/shop/collections/ShoppingPopUp.h"
#include "game/shop/currency/BuyCurrencyMediator.h"
#include "game/shop/currency/BuyCurrencyPopUp.h"
#include "game/slot/SlotMediator.h"
#include "game/social/collect/CollectGiftsPopUp.h"
#include "game/social/invite/InviteFriendsChallengePopUp.h"
#include "game/social/invite/InviteFriendsPopUp.h"
#include "game/social/leaderboard/LeaderboardPopUp.h"
#include "game/social/recentwinners/RecentWinner.h"
#include "game/social/sendgifts/SendFreeGiftsPopUp.h"
#include "game/social/strip/FriendsLeaderboard.h"

namespace vevizir::shell {

void ConfigureShellMediatorsCommand::execute(const Event& event) {
    MediatorMap& mediators = mediatorMap();
    // Marks the pairs whose mediator is to be made explicitly. Leaving the argument out selects
    // the map's default way, so adding or dropping it changes how a view gets its mediator, and
    // the compiler accepts both.
    constexpr auto byHand = MediatorMap::Way::byHand;

    // Pop-ups of the shell
    mediators.map<popup::ErrorPopUpView, popup::ErrorPopUpMediator>(byHand);
    mediators.map<popup::InsufficientCoinsPopUpView, popup::InsufficientCoinsPopUpMediator>(byHand);
    mediators.map<popup::InsufficientTokensPopUpView, popup::InsufficientTokensPopUpMediator>(byHand);
    mediators.map<popup::RunOutOfCoinsPopUpView, popup::RunOutOfCoinsPopUpMediator>(byHand);
    mediators.map<popup::RunOutOfTokensPopUpView, popup::RunOutOfTokensPopUpMediator>(byHand);
    mediators.map<popup::RecentWinnerPopUp, popup::RecentWinnerPopUpMediator>(byHand);
    mediators.map<popup::FeedbackPopUpView, popup::FeedbackPopUpMediator>(byHand);
    mediators.map<popup::LikePopUpView, popup::LikePopUpMediator>(byHand);
    mediators.map<popup::WelcomePopUpView, popup::WelcomePopUpMediator>(byHand);
    mediators.map<popup::DailyBonusPopUpView, popup::DailyBonusPopUpMediator>(byHand);
    mediators.map<popup::NewPromotionPopUpView, popup::NewPromotionPopUpMediator>(byHand);
    mediators.map<popup::GenericMessagePopUpView, popup::GenericMessagePopUpMediator>(byHand);
    mediators.map<popup::NewDestinationPopUpView, popup::NewDestinationPopUpMediator>(byHand);
    mediators.map<popup::CurrencySalePopUpView, popup::CurrencySalePopUpMediator>(byHand);
    mediators.map<popup::InAppOfferPopUpView, popup::InAppOfferPopUpMediator>(byHand);

    // Shops
    mediators.map<shop::BuyCurrencyPopUp, shop::BuyCurrencyPopUpMediator>(byHand);
    mediators.map<shop::ShoppingPopUp, shop::ShoppingPopUpMediator>(byHand);
    // Coins and tokens each have a view and a mediator of their own, next to the single
    // BuyCurrencyPopUp pair. These two are not pop-ups, so they leave byHand out.
    mediators.map<shop::BuyCoinsView, shop::BuyCoinsMediator>();
    mediators.map<shop::BuyTokensView, shop::BuyTokensMediator>();

    // Lobby and profile
    mediators.map<lobby::ProfilePopUp, lobby::ProfilePopUpMediator>(byHand);
    mediators.map<lobby::FFPUpgradePopUpView, lobby::FFPUpgradePopUpMediator>(byHand);
    mediators.map<lobby::FFPDowngradePopUpView, lobby::FFPDowngradePopUpMediator>(byHand);
    mediators.map<lobby::DestinationSelector, lobby::DestinationSelectorMediator>();

    // Friends
    mediators.map<social::InviteFriendsPopUp, social::InviteFriendsPopUpMediator>(byHand);
    // Inviting takes two pairs: the pop-up by hand and InviteFriendsView by the default way.
    // SendFreeGifts and Leaderboard are split likewise, so a change to one half has to keep the
    // other in mind.
    mediators.map<social::InviteFriendsView, social::InviteFriendsMediator>();
    mediators.map<social::SendFreeGiftsPopUp, social::SendFreeGiftsPopUpMediator>(byHand);
    mediators.map<social::SendFreeGiftsView, social::SendFreeGiftsMediator>();
    mediators.map<social::InviteFriendsChallengePopUpView, social::InviteFriendsChallengePopUpMediator>(byHand);
    mediators.map<social::CollectGiftsPopUpView, social::CollectGiftsPopUpMediator>(byHand);

    // Rankings
    mediators.map<social::LeaderboardPopUp, social::LeaderboardPopUpMediator>(byHand);
    mediators.map<social::LeaderboardView, social::LeaderboardMediator>();
    mediators.map<social::RecentWinner, social::RecentWinnerMediator>();
    mediators.map<social::FriendsLeaderboard, social::FriendsLeaderboardMediator>();

    // Slot
    mediators.map<slot::Slot, slot::SlotMediator>();

    // Comes last because the rows of this event start the real work: RequestGameConfigDataCommand
    // and then CheckLoginStatusCommand, with the pairs above already in place. The incoming event
    // is passed along, so the configUrl that the first link put into it reaches them.
    contextBus.send(Event(ClientEvent::REQUEST_GAME_CONFIG_DATA, event));
}

} // namespace vevizir::shell
