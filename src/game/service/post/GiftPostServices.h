#pragma once

#include "game/model/friend/FriendModel.h"
#include "game/service/http/QueuedPostService.h"
#include "game/service/purchase/Balance.h"

namespace vevizir::inline service {

class ICollectFreeGiftPostService {
public:
    virtual ~ICollectFreeGiftPostService() = default;
    virtual void postData(int freeGiftId, bool sendBack) = 0;
};

// Collects a free gift, applies the new balances and sends FREE_GIFT_COLLECTED. A bad answer is not reported.
class CollectFreeGiftPostService final : public QueuedPostService, public ICollectFreeGiftPostService {
public:
    void postData(int freeGiftId, bool sendBack) override;

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<UserModel> user{*this};
    Inject<ICoinAmountUpdateDataParser> parser{*this};
};

class IFreeGiftPostService {
public:
    virtual ~IFreeGiftPostService() = default;
    // Takes the event SocialEvent::FREE_GIFT_SENT.
    virtual void postData(const Event& freeGiftSent) = 0;
};

// Records the free gifts that went out through the social network, and sends FREE_GIFT_POSTED.
class FreeGiftPostService final : public QueuedPostService, public IFreeGiftPostService {
public:
    void postData(const Event& freeGiftSent) override;

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<UserModel> user{*this};
    Inject<BadgeModel> badgeCatalogue{*this};
    Inject<FriendModel> friends{*this};
};

class IInvitationsPostService {
public:
    virtual ~IInvitationsPostService() = default;
    // Takes the event SocialEvent::INVITATIONS_SENT.
    virtual void postData(const Event& invitationsSent) = 0;
};

// Records the invitations that went out through the social network, and sends INVITATION_POSTED.
class InvitationsPostService final : public QueuedPostService, public IInvitationsPostService {
public:
    void postData(const Event& invitationsSent) override;

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<UserModel> user{*this};
    Inject<BadgeModel> badgeCatalogue{*this};
};

class IAcceptPostcardPostService {
public:
    virtual ~IAcceptPostcardPostService() = default;
    virtual void postData(int receivedPostcardId) = 0;
};

// Accepts a postcard and applies the new balances. A bad answer is not reported. Nothing calls it yet.
class AcceptPostcardPostService final : public HTTPServiceAbstract, public IAcceptPostcardPostService {
public:
    void postData(int receivedPostcardId) override;

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<UserModel> user{*this};
    Inject<BadgeModel> badgeCatalogue{*this};
};

} // namespace vevizir::inline service
