#pragma once

#include "engine/display/Clip.h"
#include "engine/display/PictureLoader.h"
#include "engine/display/TextField.h"

namespace vevizir::lobby {

// One badge: a tile of the grid that tells under the pointer how it is won, or the banner of one just awarded.
class BadgeWidget final : public Clip {
public:
    BadgeWidget();

    // Whatever the value, the tile then answers the pointer.
    void setEnable(bool enable);
    bool enable() const { return _enable; }
    void setLocked(bool locked);
    void setComingSoon(bool comingSoon);
    // Stops answering the pointer.
    void removeEventListeners() { _hover.unlisten(*this); }

    void setLabel(std::string_view label);
    void setDescription(std::string_view description);
    void award(std::string_view badgeName, std::string_view description);
    // Straight from the network. The loading sign stays if it fails.
    void loadArt(const std::string& url);

    void showNewOverlay() { newOverlayMc.visible = true; }
    void hideNewOverlay() { newOverlayMc.visible = false; }

    int itemId = 0;

    TextField& labelTxt = field("labelTxt");
    TextField& descriptionTxt = field("descriptionTxt");
    TextField& badgeNameTxt = field("badgeNameTxt");
    TextField& badgeDescriptionTxt = field("badgeDescriptionTxt");
    Clip& loaderMc = part("loaderMc");
    Clip& newOverlayMc = part("newOverlayMc");
    Clip& itemHolderMc = part("itemHolderMc");
    Clip& descriptionMc = part("descriptionMc");

private:
    void followPointer();
    void showHover(bool hovered);

    const double _labelY = labelTxt.y;
    const double _descriptionY = descriptionTxt.y;
    const double _nameSize = badgeNameTxt.style().size;
    const std::shared_ptr<PictureLoader> _artAsset = itemHolderMc.add<PictureLoader>();
    bool _enable = false;
    Owner _hover;
};

using IBadgeWidget = BadgeWidget;

} // namespace vevizir::lobby
