/*
 * Fills a tile's text fields from its TileContent and fits the name into the window. The
 * constructor only blanks the name; the content appears once writeTexts runs, which also centres
 * the name.
 */
#include "game/social/strip/PlayerTile.h"

#include "game/model/friend/PlayerVO.h"

#include <algorithm>
#include <cmath>

namespace vevizir::social {

namespace {

constexpr Colour WHITE = Colour::rgb(0xFFFFFF);
// 2 px away at 45 degrees.
constexpr TextShadow NAME_SHADOW{.dx = 1.41, .dy = 1.41, .blur = 1, .colour = Colour::rgb(0x000000)};

// A longer name is condensed to fit; one that would need more than this is cut as well.
constexpr double NAME_ROOM = 60;
constexpr double NARROWEST_NAME_SCALE = 0.65;

} // namespace

bool canBeShown(const PlayerVO& player) {
    return !player.name.empty() && !player.frequentFlyerStatus.empty();
}

PlayerTile::PlayerTile(std::string_view className, std::string_view nameField, TileContent content)
    : IGameButton(ApplicationDomain::get()->clip(className)), nameTxt(field(nameField)), _content(std::move(content)) {
    nameTxt.setText("");
}

void PlayerTile::writeTexts() {
    nameTxt.setText(_content.name);
    levelTxt.setText(_content.level);
    coinsTxt.setText(_content.coins);
    ffpStatusTxt.setText(_content.status);
    centreName();
}

// The style is read, changed and set back whole, so that only the shadow differs. The level keeps
// its colour.
void PlayerTile::highlightTexts() {
    TextStyle style = nameTxt.style();
    style.shadow = NAME_SHADOW;
    nameTxt.setStyle(style);
    for (TextField* text : {&nameTxt, &coinsTxt, &ffpStatusTxt}) text->setColour(WHITE);
}

void PlayerTile::centreName() {
    nameTxt.setWidth(0);
    constexpr double LONGEST_NAME = NAME_ROOM / NARROWEST_NAME_SCALE;
    if (nameTxt.textWidth() > LONGEST_NAME) nameTxt.setWidth(LONGEST_NAME);
    // Bounds 80 wide are scaled by 60 / 80 = 0.75; at 60 or less std::max keeps the scale at 1, so
    // short names are not stretched.
    nameTxt.scaleX = NAME_ROOM / std::max(NAME_ROOM, nameTxt.localBounds().width);
    // Measured after scaling: a name 45 wide goes to (70 - 45) / 2 = 12.5, cut to the whole pixel
    // 12.
    nameTxt.moveTo(std::trunc((WIDTH - nameTxt.width()) / 2), std::trunc(nameTxt.y));
}

} // namespace vevizir::social
