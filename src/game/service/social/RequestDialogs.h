#pragma once

#include "device/SocialNetwork.h"
#include "engine/framework/Actor.h"
#include "game/model/game/GameModel.h"

#include <deque>

namespace vevizir::inline service {

// Opens the social network's request dialogs, one at a time, and announces how each ends. A dialog carries its
// kind and gift type with it, so one that outlasts a restart is announced all the same.
class RequestDialogs final : public Actor {
public:
    enum class Kind { invitation, freeGift };

    struct Request {
        Kind kind;
        std::vector<std::string> friendIds;
        std::string title;
        std::string message;
        std::string giftType;
    };

    void open(Request request);

private:
    void onInjected() override;
    void showFirst();
    void onNotice(const Event& event);
    // Without a result the dialog was cancelled or has failed.
    void finish(const Json& purpose, const std::optional<Json>& result);

    Inject<GameModel> game{*this};
    std::deque<Request> _requests; // the first is open
};

} // namespace vevizir::inline service
