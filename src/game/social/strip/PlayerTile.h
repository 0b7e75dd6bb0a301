#pragma once

#include "engine/display/TextField.h"
#include "game/kit/VTButton.h"

namespace vevizir::inline model {
struct PlayerVO;
}

namespace vevizir::social {

// The rankings leave out a player whose name or frequent-flyer status the server did not give.
bool canBeShown(const PlayerVO& player);

// What a tile says of one player, ready to be shown. An empty tile has no id.
struct TileContent {
    std::string fbId;
    std::string name;
    std::string level;
    std::string coins;
    std::string status;
    bool isYou = false;
};

// A cabin window of the airliner at the foot of the lobby, with a player in it. It is either enabled, which is the
// look of an empty seat, or filled.
class PlayerTile : public IGameButton {
public:
    static constexpr double WIDTH = 70;

    const std::string& friendFbId() const { return _content.fbId; }
    bool isYou() const { return _content.isYou; }
    bool filled() const { return !_isEnable; }

    TextField& nameTxt;
    TextField& levelTxt = field("levelTxt");
    TextField& coinsTxt = field("coinsTxt");
    TextField& ffpStatusTxt = field("ffpStatusTxt");
    Clip& picHolderMc = part("picHolderMc");

protected:
    static constexpr std::string_view FILLED = "filled";
    static constexpr std::string_view YOU = "you";

    PlayerTile(std::string_view className, std::string_view nameField, TileContent content);

    void writeTexts();
    // White lettering, for the player's own tile.
    void highlightTexts();

    TileContent _content;

private:
    void centreName();
};

} // namespace vevizir::social
