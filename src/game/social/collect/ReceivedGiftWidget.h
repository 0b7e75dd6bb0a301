#pragma once

#include "game/kit/VTButton.h"

namespace vevizir::inline engine {
class Image;
}

namespace vevizir::inline model {
struct FreeGiftItemVO;
}

namespace vevizir::social {

// One row of the gift list: who sent what, and the buttons that collect it.
class ReceivedGiftWidget final : public Clip {
public:
    // A gift from a friend shows the friend's portrait; one from the game itself shows the logo that `showLogo` hands
    // it, which the list fetches once for all its rows.
    ReceivedGiftWidget(std::shared_ptr<FreeGiftItemVO> gift, bool canSendBack);

    bool fromTheGame() const;
    void showLogo(std::shared_ptr<const Image> logo);

    // For good: a gift is collected once.
    void showCollected(bool sentBack);

    const std::shared_ptr<FreeGiftItemVO> gift;
    VTButton& collectAndSendButton = bind<HoverButton>("collectAndSendButton");
    VTButton& onlyCollectButton = bind<HoverButton>("onlyCollectButton");
    VTButton& onlyCollectBigButton = bind<HoverButton>("onlyCollectBigButton");

private:
    void loadPicture(const std::string& url);
};

} // namespace vevizir::social
