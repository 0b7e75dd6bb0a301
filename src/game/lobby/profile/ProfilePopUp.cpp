/*
 * Shows the player's profile as a pop-up with a status page and a badges page, one visible at a
 * time. The mediator reads the models and pushes figures into the view, while the view switches
 * pages and raises sounds. Status figures are pushed again on each listed player event; the badges
 * are handed over once, at registration.
 */
#include "game/lobby/profile/ProfilePopUp.h"

#include "engine/tween/Tween.h"
#include "game/event/ClientEvent.h"
#include "game/event/SoundEvent.h"
#include "game/model/game/GameModel.h"
#include "game/model/text/TextModel.h"
#include "game/model/user/UserModel.h"

namespace vevizir::lobby {
namespace {

constexpr double POP_UP_Y = 104;

// A change whose event is not listed here leaves the status page on its old figures until a listed
// one arrives.
constexpr EventType PLAYER_CHANGES[] = {
    ClientEvent::USER_LEVEL_UPDATED,
    ClientEvent::USER_XP_AMOUNT_UPDATED,
    ClientEvent::USER_COINS_AMOUNT_INCREASED,
    ClientEvent::USER_COINS_AMOUNT_UPDATED,
    ClientEvent::USER_TOKENS_AMOUNT_INCREASED,
    ClientEvent::USER_TOKENS_AMOUNT_UPDATED,
    ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED,
};

} // namespace

ProfileView::ProfileView(ProfilePage initialView) {
    closeButton.setEnable(true);
    wireTab(frequentFlyerStatusButton, ProfilePage::status);
    wireTab(badgesButton, ProfilePage::badges);
    forward(badgesDisplay, {ClientEvent::MARK_BADGES_AS_VIEWED});

    frequentFlyerStatusButton.visible = initialView == ProfilePage::status;
    showPage(initialView);
}

void ProfileView::setGiftInventory(const GiftList& gifts) {
    // An empty list changes nothing, so a separator once shown is not hidden again here.
    if (!gifts.empty()) background.part("receivedSouvenirsSeparator").visible = true;
}

void ProfileView::setReceivedPostcards(const std::vector<std::shared_ptr<ReceivedPostcardVO>>& postcards) {
    if (!postcards.empty()) background.part("receivedPostcardsSeparator").visible = true;
}

void ProfileView::wireTab(VTButton& tab, ProfilePage page) {
    listen(tab, PointerEvent::OVER, [this, &tab] {
        if (tab.enable()) raise(SoundEvent::BUTTON_OVER);
    });
    listen(tab, PointerEvent::CLICK, [this, &tab, page] {
        // showPage disables the tab of the page on show, so a click on that tab makes no sound and
        // turns no page.
        if (!tab.enable()) return;
        raise(SoundEvent::BUTTON_CLICKED);
        showPage(page);
    });
}

// Sets both pages and both tabs on every call, so one page is visible and the other page's tab is
// enabled, whatever was shown before.
void ProfileView::showPage(ProfilePage page) {
    const bool status = page == ProfilePage::status;
    frequentFlyerStatusDisplay.visible = status;
    frequentFlyerStatusButton.setEnable(!status);
    badgesDisplay.visible = !status;
    badgesButton.setEnable(status);
}

ProfilePopUp::ProfilePopUp(ProfilePage initialView) : profileView(*add<ProfileView>(initialView)) {}

void ProfilePopUp::onAddedToStage() {
    y = POP_UP_Y;
    alpha = 0;
    tween(*this, 0.5s).alpha(1);
}

void ProfilePopUpMediator::onRegister() {
    ProfileView& profile = view->profileView;
    profile.setOwner(*view);
    listen(profile.closeButton, PointerEvent::CLICK,
           [this] { moduleBus.send(view->profileView.hideEvent(ClientEvent::HIDE_BADGES_POPUP)); });
    for (const EventType& change : PLAYER_CHANGES) moduleBus.on(change, [this] { showStatus(); });
    relay(profile, moduleBus, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});

    // The events above report later changes only, so the first figures are drawn here.
    showStatus();
    const std::string counts = TextModel::BadgesInfo(static_cast<double>(user->badges().size()),
                                                     static_cast<double>(badgeModel->badges.size()));
    profile.setBadgeInventory(badgeModel->badges, user->badges(), counts);
}

void ProfilePopUpMediator::showStatus() {
    // Membership is built afresh from the models on each call, so no figure is carried over from
    // the last one.
    view->profileView.frequentFlyerStatusDisplay.setData(Membership(*user, *game), game->frequentFlyerPrograms);
}

void MarkBadgesAsViewedCommand::execute(const Event&) {
    user->markBadgesAsViewed();
}

} // namespace vevizir::lobby
