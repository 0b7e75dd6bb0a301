/*
 * Fills one gift row from its record. The constructor sets the texts and the icon, and chooses
 * between the pair of buttons and the single big one. A row with a sender id starts loading that
 * portrait itself, while a row without one waits for `showLogo`. Either picture goes through
 * `fitToFrame` once its size is known.
 */
#include "game/social/collect/ReceivedGiftWidget.h"

#include "engine/display/Bitmap.h"
#include "engine/display/PictureLoader.h"
#include "engine/display/TextField.h"
#include "game/model/shopping/GiftItemVO.h"
#include "game/model/util/ProfileImageFetcher.h"
#include "game/model/util/TextFormatter.h"

#include <cmath>

namespace vevizir::social {

namespace {

constexpr auto GAME_AS_SENDER = "Vevizir Travel Didaz";
constexpr unsigned MAX_NAME_LENGTH = 13;
constexpr double PICTURE_SIZE = 49;
constexpr double PRESSED_DROP = 5;

// The shorter side fills the frame; the longer one follows by a whole percentage.
void fitToFrame(DisplayObject& picture) {
    const double width = picture.width();
    const double height = picture.height();
    // Rounding down can leave the shorter side a little under the frame, which the two `max` calls
    // make up for. A picture of 180 by 120 gets the scale 0.40, so 72 by 48, and its height is
    // then raised to 49.
    const double scale = std::floor(PICTURE_SIZE * 100 / std::min(width, height)) / 100;
    picture.setWidth(std::max(PICTURE_SIZE, width * scale));
    picture.setHeight(std::max(PICTURE_SIZE, height * scale));
}

} // namespace

ReceivedGiftWidget::ReceivedGiftWidget(std::shared_ptr<FreeGiftItemVO> record, bool canSendBack)
    : Clip("ReceivedGiftWidget"), gift(std::move(record)) {
    // Read through the member, since `record` has already been moved from.
    const std::string& sender = gift->senderName;
    field("senderNameTxt")
        .setText(sender.empty() ? GAME_AS_SENDER : TextFormatter::ShortFullName(sender, MAX_NAME_LENGTH));
    field("giftDescriptionTxt").setHtmlText(gift->giftDescription);
    part("giftIconMc").stopAt(gift->giftType());
    if (!fromTheGame()) loadPicture(ProfileImageFetcher::GetImageUrl(gift->senderFbId));

    collectAndSendButton.visible = onlyCollectButton.visible = canSendBack;
    onlyCollectBigButton.visible = !canSendBack;
}

bool ReceivedGiftWidget::fromTheGame() const {
    return gift->senderFbId.empty();
}

void ReceivedGiftWidget::showLogo(std::shared_ptr<const Image> logo) {
    fitToFrame(*part("picHolderMc").add<Bitmap>(std::move(logo)));
}

void ReceivedGiftWidget::showCollected(bool sentBack) {
    for (VTButton* button : {&collectAndSendButton, &onlyCollectButton, &onlyCollectBigButton}) {
        button->setEnable(false);
        button->handCursor = false;
    }
    // Only the button that sends a gift back stays lowered. The shift is relative, so a second
    // call would lower it again.
    if (sentBack) collectAndSendButton.y += PRESSED_DROP;
    part("collectedMc").visible = true;
}

void ReceivedGiftWidget::loadPicture(const std::string& url) {
    PictureLoader& picture = *part("picHolderMc").add<PictureLoader>();
    // Listens before the load starts, so that a picture that arrives at once is fitted too.
    listen(picture, PictureEvent::LOADED, [&picture] { fitToFrame(picture); });
    picture.load(url);
}

} // namespace vevizir::social
