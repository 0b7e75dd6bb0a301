#pragma once

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

namespace vevizir::social {

// What a row of a ranking says of one player.
struct RowContent {
    int itemId = 0; // the player's id on the game server
    std::string rank;
    std::string fbId;
    std::string name;
    std::string level;
    std::string xp;
    std::string coins;
    std::string status;
    bool isYou = false;
    bool isYouAlone = false; // the only row of its list
    bool isFriendRow = false;
};

// A row of a ranking. It fills itself when it reaches the stage, unless its player has no social id.
class PlayerWidget final : public Clip {
public:
    explicit PlayerWidget(RowContent content);

    int itemId() const { return _content.itemId; }
    const std::string& friendFbId() const { return _content.fbId; }
    // Whether a tap may send this player a free gift.
    bool awaitsGift() const { return _content.isFriendRow && !_content.isYou && !_alreadyGifted; }
    void setAlreadyGifted(bool alreadyGifted);

    TextField& indexTxt = field("indexTxt");
    TextField& playerNameTxt = field("playerNameTxt");
    TextField& levelTxt = field("levelTxt");
    TextField& xpTxt = field("xpTxt");
    TextField& coinsTxt = field("coinsTxt");
    TextField& ffpStatusTxt = field("ffpStatusTxt");
    Clip& picHolderMc = part("picHolderMc");

private:
    void onAddedToStage() override;
    void setPlayer();

    RowContent _content;
    bool _alreadyGifted = false;
};

// A box with a line about a player, to show beside the pointer. Its origin is the middle of its left edge.
class PlayerDetails final : public Clip {
public:
    PlayerDetails() : Clip("PlayerDetails") { takesInput = childrenTakeInput = false; }

    TextField& labelTxt = field("labelTxt");
};

} // namespace vevizir::social
