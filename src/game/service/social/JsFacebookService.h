/*
 * Declares the device's implementation of the social gateway, which keeps little state of its own.
 * It reads the shared game and user models at the time of each call, fills the friend model from
 * the network's answer, and leaves login, request dialogs and purchases to helpers that it holds.
 * Callers get no return value from a request; its outcome, where there is one, arrives as an
 * event.
 */
#pragma once

#include "engine/framework/Actor.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/game/GameModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/social/ISocialService.h"

namespace vevizir::device {
class ISocialNetwork;
}

namespace vevizir::inline service {

// Declared only, since shared_ptr members can do with incomplete types. The full headers are
// needed in the source file, where the helpers are made and called.
class RequestDialogs;
class SocialLogin;
class StoreFront;

// The gateway on a device, over its social network, its store and its page bridge.
class JsFacebookService final : public Actor, public ISocialService {
public:
    // There is nothing to wait for, so callers may go on at once, even before init.
    bool isSDKReady() const override { return true; }
    void init(const std::string& applicationId, bool autoLogIn, const std::string& accessToken = {}) override;

    void initBillingService(const std::string& billingKey) override;
    void buyCurrencyPackage(int packageId, const std::string& packageUrl, double playerId) override;

    void inviteFriendsToJoinApp(const std::vector<std::string>& friendIds, const std::string& title,
                                const std::string& message, const std::string& giftType = {}) override;
    void sendFreeGift(const std::vector<std::string>& friendIds, const std::string& title, const std::string& message,
                      const std::string& giftType) override;
    void checkPublishPermission() override;
    void requestPublishPermission() override;
    void getFriends() override;
    void getUserData(const std::string& graphPath) override;
    void postToWall(const std::string& name, const std::string& caption, const std::string& description,
                    const std::string& pictureUrl, const std::string& shareType, const std::string& link = {}) override;
    void removeFbRequest(const std::string& requestId) override;
    void postFbAction(const std::string& storyPath) override;

    void sendGiftToFriends(const ItemVO& item, const FriendList& recipients, const std::string& title,
                           const std::string& text) override;
    void sendPostcardToFriends(const PostcardVO& postcard, const FriendList& recipients, const std::string& message,
                               const std::string& title, const std::string& text) override;
    void buyDestination(int destinationId, double playerId) override;
    void sendMessage(const std::string& message) override;
    void getUserCurrency() override;

private:
    // Makes the helpers and attaches the graph listeners; init, purchases and request dialogs rely
    // on it having run.
    void onInjected() override;
    // Null for a guest, and on a device that has none.
    device::ISocialNetwork* network() const;
    // Receives successes and failures alike, and passes on only the answers about friends and
    // permissions.
    void onGraphAnswer(const Event& event);
    void readFriends(const Json& answer);
    void readPermissions(const Json& answer) const;

    Inject<GameModel> game{*this};
    Inject<UserModel> user{*this};
    // Its list is replaced as a whole by each successful load, not merged.
    Inject<FriendModel> friends{*this};
    // The helpers are null until onInjected, and are used without a check after it.
    std::shared_ptr<SocialLogin> _login;
    // Holds the queue of waiting dialogs, so the same object must serve invitations and free
    // gifts; a second one would have a queue of its own.
    std::shared_ptr<RequestDialogs> _requestDialogs;
    std::shared_ptr<StoreFront> _storeFront;
};

} // namespace vevizir::inline service
