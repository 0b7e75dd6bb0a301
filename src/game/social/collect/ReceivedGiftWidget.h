#pragma once

#include "game/kit/VTButton.h"

namespace vevizir::inline model {
struct FreeGiftItemVO;
}

namespace vevizir::social {

// One row of the gift list: who sent what, and the buttons that collect it.
class ReceivedGiftWidget final : public Clip {
public:
    // `logoUrl` pictures a gift from the game itself.
    ReceivedGiftWidget(std::shared_ptr<FreeGiftItemVO> gift, const std::string& logoUrl, bool canSendBack);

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
