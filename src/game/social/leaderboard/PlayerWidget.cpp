/*
 * Draws one ranking row from the content given at construction. The texts are written when the row
 * reaches the stage, so the gifted state should be set before that: it decides whether the row
 * reacts to the pointer.
 */
#include "game/social/leaderboard/PlayerWidget.h"

#include "engine/core/Text.h"
#include "game/kit/FilterApplicator.h"

namespace vevizir::social {

namespace {

constexpr double LARGEST_SHORT_RANK = 99;
constexpr double LONG_RANK_FONT_SIZE = 24;
constexpr std::size_t MAX_SHORT_AMOUNT_LENGTH = 13;
constexpr double LONG_AMOUNT_SHRINKAGE = 2; // points

void writeAmount(TextField& field, std::string_view amount) {
    field.setText(amount);
    // Thirteen characters, as in "1,234,567,890", keep the full size; a fourteenth costs two
    // points.
    if (characterCount(amount) > MAX_SHORT_AMOUNT_LENGTH) field.setFontSize(field.style().size - LONG_AMOUNT_SHRINKAGE);
}

} // namespace

PlayerWidget::PlayerWidget(RowContent content) : Clip("PlayerWidget"), _content(std::move(content)) {
    // Texts and picture take no input, so hovering and tapping count for the row as a whole.
    childrenTakeInput = false;
}

void PlayerWidget::setAlreadyGifted(bool alreadyGifted) {
    _alreadyGifted = alreadyGifted;
    // awaitsGift reads the flag stored just above, so the order matters.
    handCursor = awaitsGift();
    if (alreadyGifted) unlisten(*this);
}

void PlayerWidget::onAddedToStage() {
    if (friendFbId().empty()) return;

    if (_content.isYouAlone) stopAt("you_alone");
    else if (_content.isYou) stopAt("you");
    setPlayer();

    if (awaitsGift()) {
        listen(*this, PointerEvent::OVER, [this] { stopAt("over"); });
        listen(*this, PointerEvent::OUT, [this] { stopAt("enable"); });
    }
}

void PlayerWidget::setPlayer() {
    indexTxt.setText(_content.rank);
    if (textToNumber(_content.rank) > LARGEST_SHORT_RANK) indexTxt.setFontSize(LONG_RANK_FONT_SIZE);

    playerNameTxt.setText(_content.isYou ? "YOU" : toUpper(_content.name));
    levelTxt.setText(_content.level);
    writeAmount(xpTxt, _content.xp);
    writeAmount(coinsTxt, _content.coins);
    ffpStatusTxt.setText(toUpper(_content.status));
    for (TextField* text : {&playerNameTxt, &levelTxt, &xpTxt, &coinsTxt, &ffpStatusTxt})
        FilterApplicator::applyTextFilter(*text);

    Clip& badge = part("ffpStatusMc");
    // The badge's labels are matched in lower case, and a status without a label leaves the badge
    // on its current frame.
    if (const std::string status = toLower(_content.status); badge.hasLabel(status)) badge.stopAt(status);
}

} // namespace vevizir::social
