#pragma once

#include "engine/display/Clip.h"
#include "game/model/badge/BadgeModel.h"

namespace vevizir::lobby {

// Every badge of the catalogue, five to a row, in colour where the player owns it. Raises MARK_BADGES_AS_VIEWED for
// each tile that it places.
class BadgesDisplay final : public Sprite {
public:
    BadgesDisplay();

    // Builds the grid anew.
    void setInventory(const BadgeList& catalogue, const OwnedBadgeList& owned, std::string_view countsText);

private:
    void addTile(const BadgeVO& badge, const OwnedBadgeList& owned);
    void addScrollBar();
    void scrollTo(double percentage);

    std::shared_ptr<Clip> _infoTop = add<Clip>("MyProfileInfoTop");
    std::shared_ptr<Sprite> _window = add<Sprite>();
    std::shared_ptr<Sprite> _tileHolder = _window->add<Sprite>();
    std::shared_ptr<Clip> _scrollBar; // null while everything fits
};

} // namespace vevizir::lobby
