/*
 * Fills a member card and a status plate whose looks are labelled with lower-case status names.
 * Both lower the given name and check it against one list, so an unknown status never reaches
 * stopAt(). The card's picture comes later: showUserPic() starts the load, and placePicture()
 * sizes the result and puts it in the holder.
 */
#include "game/kit/FrequentFlyerCard.h"

#include "engine/core/Text.h"
#include "engine/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline kit {
namespace {

constexpr std::string_view STATUSES[] = {"traveler", "premiere", "silver", "gold", "platinum", "elite"};
constexpr double PICTURE_SIZE = 46; // of its shorter side

bool isStatus(std::string_view lowerCaseName) {
    return std::ranges::find(STATUSES, lowerCaseName) != std::end(STATUSES);
}

// The longer side follows by whole percents.
double scaledLongSide(double longSide, double shortSide) {
    // A 200 x 150 picture gives 4600 / 150 = 30.67, cut to 30 percent, so its longer side becomes
    // 60 beside a shorter one of 46.
    return std::trunc(PICTURE_SIZE * 100 / shortSide) * longSide / 100;
}

} // namespace

void FrequentFlyerCard::setUserName(std::string_view userName) {
    field("userNameTxt").setText(userName);
}

void FrequentFlyerCard::setMemberSince(std::string_view memberSince) {
    field("memberSinceTxt").setText(memberSince);
}

void FrequentFlyerCard::setFfpStatus(std::string_view status) {
    if (const std::string label = toLower(status); isStatus(label)) stopAt(label);
}

void FrequentFlyerCard::showUserPic(const std::string& url) {
    _loader = std::make_shared<PictureLoader>();
    listen(*_loader, PictureEvent::LOADED, [this] { placePicture(); });
    _loader->load(url);
}

void FrequentFlyerCard::showUserPicIfMissing(const std::string& url) {
    // A guest is recognised by /null in the address.
    if (!picLoaded && url.find("/null") == url.npos) showUserPic(url);
}

void FrequentFlyerCard::placePicture() {
    const double width = _loader->width();
    const double height = _loader->height();
    _loader->setWidth(width > height ? scaledLongSide(width, height) : PICTURE_SIZE);
    _loader->setHeight(width > height ? PICTURE_SIZE : scaledLongSide(height, width));
    part("picHolderMc").addChild(_loader);
    picLoaded = true;
}

ProfileBarFFSTextField::ProfileBarFFSTextField() : Clip("ProfileBarFFSTextField") {
    handCursor = true;
    childrenTakeInput = false;
    listen(*this, PointerEvent::OVER, [this] { showStatus("_over"); });
    listen(*this, PointerEvent::OUT, [this] { showStatus(""); });
}

void ProfileBarFFSTextField::setStatus(std::string_view status) {
    _status = toLower(status);
    showStatus("");
}

void ProfileBarFFSTextField::showStatus(std::string_view labelSuffix) {
    // The pointer selects a second label, such as gold_over. Until setStatus() is called the
    // status is empty and matches nothing in the list, so the pointer changes nothing.
    if (isStatus(_status)) stopAt(_status + std::string(labelSuffix));
}

} // namespace vevizir::inline kit
