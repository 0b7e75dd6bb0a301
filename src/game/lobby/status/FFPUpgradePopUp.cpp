/*
 * Takes a frequent-flyer status from the event that announces it to the pop-up that celebrates it.
 * The update command stores the miles and status in UserModel and asks for the pop-up only when
 * the status differs. The show command creates the view, whose mediator fills it from the models.
 * The view itself only raises events for sharing, tracking and hiding, which the mediator relays
 * to moduleBus.
 */
#include "game/lobby/status/FFPUpgradePopUp.h"

#include "engine/core/Text.h"
#include "game/event/Events.h"
#include "game/model/game/GameModel.h"
#include "game/model/text/TextModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/tracking/TrackingService.h"

namespace vevizir::lobby {
namespace {

constexpr auto SHARE_TYPE = "ffp_status_upgrade";

std::string benefitsOf(const FrequentFlyerProgramVO& program) {
    return TextModel::FFPUpgradePopUpStatusBenefits(numberToText(program.coinPackagesMultiplier),
                                                    numberToText(program.tokenPackagesMultiplier),
                                                    numberToText(program.dailyBonusFactor));
}

} // namespace

void UpdateFrequentFlyerStatusCommand::execute(const Event& event) {
    user->frequentFlyerMilesRemaining = event[key::remainingMiles];
    // The miles are stored above even when the status is unchanged. This comparison has to come
    // before the assignment below, or the two would always be equal and the pop-up would never be
    // asked for.
    if (event[key::frequentFlyerStatus] == user->frequentFlyerStatus) return;
    user->frequentFlyerStatus = event[key::frequentFlyerStatus];
    // Sent after the status is stored, because the pop-up's Membership is made from UserModel.
    moduleBus.send(ClientEvent::SHOW_FREQUENT_FLYER_UPDATE_POP_UP);
}

void ShowFrequentFlyerUpdatePopUpCommand::execute(const Event&) {
    show(std::make_shared<FFPUpgradePopUpView>());
    moduleBus.send(SoundEvent::SLOT_PLAY_WELCOME);
}

void FFPUpgradePopUpView::onCreationComplete() {
    onClosingTap(_display->smallCloseBtn, [this] { close(); });
    onClosingTap(_display->shareBtn, [this] { onShareClick(); });
    // The box's enabled state is its tick: each click flips it, and onShareClick reads it.
    listen(_display->shareCheckBox, PointerEvent::CLICK,
           [this] { _display->shareCheckBox.setEnable(!_display->shareCheckBox.enable()); });
}

void FFPUpgradePopUpView::setData(const Membership& membership) {
    const auto& program = membership.program;
    // Kept unescaped for the share event; the escaped copy below is only for the HTML texts.
    _status = membership.status;
    _shareArtLocation = program ? program->facebookShareAssetLocation : "";

    const std::string status = escapeHtml(membership.status);
    _display->memberTitleTxt.setHtmlText(TextModel::FFPUpgradePopUpMemberTitle(status));
    _display->memberDescriptionTxt.setHtmlText(
        TextModel::FFPUpgradePopUpMemberDescription(formatMiles(membership.cumulativeMiles)));
    // The program can be absent; the benefits are then blank, as is the share art's location.
    _display->statusBenefitsTxt.setHtmlText(program ? benefitsOf(*program) : "");
    _display->statusActivePeriodTxt.setHtmlText(
        TextModel::FFPUpgradePopUpStatusActivePeriod(status, escapeHtml(membership.daysLeft)));

    membership.printOn(_display->frequentFlyerCard);
    _display->frequentFlyerCard.showUserPic(membership.pictureUrl);
}

void FFPUpgradePopUpView::hideShareChkbox() {
    _display->shareCheckBox.visible = false;
    // Hiding alone would not be enough, since onShareClick looks at the enabled state and not at
    // the visibility.
    _display->shareCheckBox.setEnable(false);
    _display->shareCheckBoxBkg.visible = false;
}

void FFPUpgradePopUpView::onShareClick() {
    if (_display->shareCheckBox.enable()) {
        raise(SocialEvent::SHARE_ACHIEVEMENT,
              {key::panelOwner = panelOwner(), key::shareType = SHARE_TYPE, key::ffpStatus = _status,
               key::facebookShareAssetLocation = _shareArtLocation});
        raise(trackingEvent(TrackingService::ACTION_SHARE_ACHIEVEMENT, SHARE_TYPE));
    }
    close();
}

void FFPUpgradePopUpView::close() {
    raise(hideEvent(ClientEvent::HIDE_FREQUENT_FLYER_UPDATE_POP_UP));
}

void FFPUpgradePopUpMediator::onRegister() {
    relayButtonSounds();
    relay(view, moduleBus,
          {ClientEvent::HIDE_FREQUENT_FLYER_UPDATE_POP_UP, SocialEvent::SHARE_ACHIEVEMENT,
           ClientEvent::CLIENT_TRACK_EVENT});
    moduleBus.on(SocialEvent::ACHIEVEMENT_SHARED, [this](const Event& event) {
        const std::string shareType = event.get(key::shareType);
        if (shareType == "ffp_upgrade" || shareType == "ffp_upgrade_mt") view->close();
    });

    view->setData(Membership(*user, *game));
    if (game->isGuest) view->hideShareChkbox();
}

} // namespace vevizir::lobby
