#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/Loaders.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"
#include "game/model/shopping/GiftItemVO.h"
#include "game/service/asset/CachedPicture.h"
#include "game/social/grid/ScrollBar.h"

#include <deque>
#include <map>

namespace vevizir::inline model {
class GameModel;
class UserModel;
} // namespace vevizir::inline model

namespace vevizir::social {

class ReceivedGiftWidget;

class CollectGiftsDisplay final : public Clip {
public:
    CollectGiftsDisplay() : Clip("CollectGiftsDisplay") {}

    VTButton& closeButton = bind<SmallCloseButton>("closeButton");
    VTButton& sendGiftsButton = bind<HoverButton>("sendGiftsButton");
    grid::ScrollBar& scrollbarMc = bind<grid::ScrollBar>("scrollbarMc");
    SpinLoader& spinLoaderMc = bind<SpinLoader>("spinLoaderMc");
    Clip& windowMc = part("windowMc");
};

// Lists the gifts that wait for the player, and closes by itself when the last has been collected. A player may have
// thousands: only the rows that the window shows are built, and the game's logo is fetched once for all of them.
class CollectGiftsPopUpView final : public PopUpView {
public:
    CollectGiftsPopUpView();

    // The list is built once both are known, and anew with each later call.
    void setNewGifts(FreeGiftList gifts, std::string_view logoUrl);
    void setGiftedFriends(std::vector<std::string> ids);

private:
    void buildList();
    // Shows the list from this many pixels below its top.
    void scrollTo(double offset);
    void addRow(std::size_t place);
    void collect(std::size_t place, bool sendBack);
    void sendGiftBack(const FreeGiftItemVO& gift);
    void raiseOldestSendBack();
    void close(std::initializer_list<PayloadEntry> payload = {});

    const std::shared_ptr<CollectGiftsDisplay> _clip = add<CollectGiftsDisplay>();
    const std::shared_ptr<Sprite> _rows = _clip->windowMc.add<Sprite>();
    const std::shared_ptr<CachedPicture> _logo = add<CachedPicture>(); // never shown itself
    std::optional<FreeGiftList> _gifts;                                // the user model's own records
    std::optional<std::vector<std::string>> _giftedFriends;
    std::string _logoUrl;
    FreeGiftList _listed;                                              // those with a row, from the top
    std::map<std::size_t, std::shared_ptr<ReceivedGiftWidget>> _built; // by place in the list
    std::map<std::size_t, bool> _collected;                            // by place; whether it was sent back
    std::deque<Event> _waitingSendBacks;
};

class CollectGiftsPopUpMediator final : public PopUpMediator<CollectGiftsPopUpView> {
    Inject<UserModel> user{*this};
    Inject<GameModel> game{*this};

    void onRegister() override;
};

using ShowNewGiftPopUpCommand = ShowPopUp<CollectGiftsPopUpView>;

} // namespace vevizir::social
