#pragma once

#include "game/social/strip/PlayerTile.h"

namespace vevizir::social {

// A tile of the friends strip: a friend, the player, or a seat for a friend still to invite. It only changes its own
// look under the pointer; what a tap does is the strip's business.
class FriendButton final : public PlayerTile {
public:
    explicit FriendButton(TileContent content = {});

    // True gives that look, which then follows the pointer. False leaves the frame as it is, and deaf.
    void setEnable(bool enable) override;
    void setFilled(bool filled);

    bool alreadyGifted() const { return _alreadyGifted; }
    // A friend who has had today's gift keeps the look it has.
    void setAlreadyGifted(bool alreadyGifted);

    void setFriend(TileContent content);
    // In any case of letters. An unknown status leaves the badge as it is.
    void setFFPStatus(std::string_view status);
    void destroy() { _feedback.unlisten(*this); }

    Clip& ffpStatusMc = part("ffpStatusMc");

private:
    void onAddedToStage() override;
    void followPointer();
    void showResting() { stopAt(filled() ? FILLED : ENABLE); }
    void fitCoins();

    bool _alreadyGifted = false;
    // Owns the listeners that the tile has on itself.
    Owner _feedback;
};

} // namespace vevizir::social
