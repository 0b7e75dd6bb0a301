#pragma once

#include "engine/framework/Actor.h"
#include "game/service/social/ISocialService.h"

namespace vevizir::inline service {

class RequestDialogs;
class SocialLogin;
class StoreFront;

// The gateway on a device, over its social network, its store and its page bridge.
class JsFacebookService final : public Actor, public ISocialService {
public:
    bool isSDKReady() const override;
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
};

} // namespace vevizir::inline service
