/*
 * Shows a badge as a grid tile or as an award banner by moving between the frames of one clip. The
 * tile's frames depend on the listeners held by _hover: setEnable() adds them, while locking or
 * marking as coming soon removes them, so that the pointer can't move the clip off those frames.
 * The label and description are placed relative to the y they were drawn at.
 */
#include "game/lobby/badge/BadgeWidget.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace vevizir::lobby {
namespace {

// Pixels by which each further line lifts a text, to keep it centred.
constexpr double LABEL_LIFT = 7;
constexpr double DESCRIPTION_LIFT = 5;

constexpr std::size_t LONGEST_SHORT_NAME = 14;
constexpr double LONG_NAME_SIZE = 20;

int furtherLines(const TextField& field) {
    // A count of 0 lines gives 0 rather than -1, which would push the text down.
    return std::max(field.lineCount() - 1, 0);
}

} // namespace

BadgeWidget::BadgeWidget() : Clip("BadgeWidget") {
    childrenTakeInput = false;
    handCursor = true;
    hideNewOverlay();
    descriptionMc.visible = false;
    // The empty holder sets the box for the art, so it is measured before any picture goes in.
    _artAsset->box = itemHolderMc.localBounds();
    listen(*_artAsset, PictureEvent::LOADED, [this] { loaderMc.visible = false; });
}

void BadgeWidget::setEnable(bool enable) {
    _enable = enable;
    followPointer();
}

void BadgeWidget::setLocked(bool locked) {
    if (!locked) return followPointer();
    removeEventListeners();
    stopAt("locked");
}

void BadgeWidget::setComingSoon(bool comingSoon) {
    if (!comingSoon) return;
    removeEventListeners();
    stopAt("coming_soon");
}

// Keyed, since enabling or unlocking the badge again must not add them twice.
void BadgeWidget::followPointer() {
    _hover.listen(*this, PointerEvent::OVER, Handler::keyed(this, [this] { showHover(true); }));
    _hover.listen(*this, PointerEvent::OUT, Handler::keyed(this, [this] { showHover(false); }));
    // Also leaves a "locked" or "coming_soon" frame at once, without waiting for the pointer.
    showHover(false);
}

void BadgeWidget::showHover(bool hovered) {
    stopAt(hovered ? "over" : "enable");
    descriptionMc.visible = hovered;
}

void BadgeWidget::setLabel(std::string_view label) {
    labelTxt.setText(label);
    // Follows setText(), as the new text's lines are counted. Three lines lift the label by 14;
    // starting from the drawn y keeps repeated calls from adding up.
    labelTxt.y = _labelY - LABEL_LIFT * furtherLines(labelTxt);
}

void BadgeWidget::setDescription(std::string_view description) {
    descriptionTxt.setText(description);
    descriptionTxt.y = _descriptionY - DESCRIPTION_LIFT * furtherLines(descriptionTxt);
}

void BadgeWidget::award(std::string_view badgeName, std::string_view description) {
    stopAt("award");
    // 14 characters keep the drawn size, 15 get size 20.
    badgeNameTxt.setFontSize(characterCount(badgeName) > LONGEST_SHORT_NAME ? LONG_NAME_SIZE : _nameSize);
    badgeNameTxt.setText(badgeName);
    badgeDescriptionTxt.setText(description);
}

void BadgeWidget::loadArt(const std::string& url) {
    _artAsset->load(url);
}

} // namespace vevizir::lobby
