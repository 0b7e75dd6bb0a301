#pragma once

#include "game/event/PayloadTypes.h"
#include "game/model/shopping/PostcardVO.h"

#include <string>

namespace vevizir::inline service {

// The game's one gateway to the social network and the store. Results arrive as events.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual bool isSDKReady() const = 0;
    // Starts the social network and logs in, unless somebody is logged in. `autoLogIn` is false when the player asked.
    virtual void init(const std::string& applicationId, bool autoLogIn, const std::string& accessToken = {}) = 0;

    // The store, which is open to guests too. A purchase ends in COIN_PACKAGE_PURCHASED or
    // SOCIAL_WINDOW_CLOSED_BY_USER.
    virtual void initBillingService(const std::string& billingKey) = 0;
    virtual void buyCurrencyPackage(int packageId, const std::string& packageUrl, double playerId) = 0;

    // For a guest these do nothing.
    virtual void inviteFriendsToJoinApp(const std::vector<std::string>& friendIds, const std::string& title,
                                        const std::string& message, const std::string& giftType = {}) = 0;
    virtual void sendFreeGift(const std::vector<std::string>& friendIds, const std::string& title,
                              const std::string& message, const std::string& giftType) = 0;
    virtual void checkPublishPermission() = 0;
    virtual void requestPublishPermission() = 0;
    virtual void getFriends() = 0;
    virtual void getUserData(const std::string& graphPath) = 0;
    // Without a link the post leads to the game's page.
    virtual void postToWall(const std::string& name, const std::string& caption, const std::string& description,
                            const std::string& pictureUrl, const std::string& shareType,
                            const std::string& link = {}) = 0;
    virtual void removeFbRequest(const std::string& requestId) = 0;
    virtual void postFbAction(const std::string& storyPath) = 0;

    // Calls to the web page that hosts the game. On a device nothing answers them.
    virtual void sendGiftToFriends(const ItemVO& item, const FriendList& recipients, const std::string& title,
                                   const std::string& text) = 0;
    virtual void sendPostcardToFriends(const PostcardVO& postcard, const FriendList& recipients,
                                       const std::string& message, const std::string& title,
                                       const std::string& text) = 0;
    virtual void buyDestination(int destinationId, double playerId) = 0;
    virtual void sendMessage(const std::string& message) = 0;
    virtual void getUserCurrency() = 0;

    // These have a meaning only inside a web page.
    void requestlikeGameCheck(const std::string& /*pageId*/ = {}) {}
    void getGameLikes(const std::string& /*pageId*/ = {}) {}
    void checkLikeUs() {}
    void checkBrowserVersion() {}
    void setDoneLoading() {}
    void scrollPage() {}
    void scrollPageUp() {}
    void showTopBanner() {}
    void postZazovezLevelUp() {}
    void postZazovezTutorialCompleted() {}
};

} // namespace vevizir::inline service
