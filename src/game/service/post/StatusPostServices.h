#pragma once

#include "engine/framework/Command.h"
#include "game/model/slot/SlotModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/http/QueuedPostService.h"

namespace vevizir::inline service {

// A post that is not worth interrupting the player for: neither its answer nor its failure is looked at.
template <class Base = HTTPServiceAbstract>
class SilentPostService : public Base {
    void handleLoadComplete(const std::string&) override {}
    void handleError(const std::string&) override {}
};

class IPostPageLikedUpdateService {
public:
    virtual ~IPostPageLikedUpdateService() = default;
    virtual void postData() = 0;
};

// Records whether the player likes the game's page.
class PostPageLikedUpdateService final : public SilentPostService<>, public IPostPageLikedUpdateService {
public:
    void postData() override;

private:
    Inject<UserModel> user{*this};
};

class IPostFeedbackService {
public:
    virtual ~IPostFeedbackService() = default;
    virtual void requestData(const std::string& message) = 0;
};

// Hands in a message from the feedback form.
class PostFeedbackService final : public SilentPostService<>, public IPostFeedbackService {
public:
    void requestData(const std::string& message) override;
};

class IPostBadgeStatusUpdateService {
public:
    virtual ~IPostBadgeStatusUpdateService() = default;
    virtual void postData(int badgeId) = 0;
};

// Records the badges that the player has seen, in the order of seeing.
class PostBadgeStatusService final : public SilentPostService<QueuedPostService>, public IPostBadgeStatusUpdateService {
public:
    void postData(int badgeId) override;
};

class IPostNewDestinationViewedService {
public:
    virtual ~IPostNewDestinationViewedService() = default;
    virtual void postUpdate() = 0;
};

// Records that the player has seen the newest destination announced.
class PostNewDestinationViewedService final : public SilentPostService<>, public IPostNewDestinationViewedService {
public:
    void postUpdate() override { post(game->viewedNewDestinationUrl()); }
};

class IPostUseAutoPromotionService {
public:
    virtual ~IPostUseAutoPromotionService() = default;
    virtual void requestData(const std::string& promotionCode) = 0;
};

// Records that a promotion's link has been shared.
class PostUseAutoPromotionService final : public SilentPostService<>, public IPostUseAutoPromotionService {
public:
    void requestData(const std::string& promotionCode) override;
};

class IUpdateSocialStatusService {
public:
    virtual ~IUpdateSocialStatusService() = default;
    virtual void postData(const std::string& url, const std::string& property, bool value) = 0;
};

// Records one flag of the player's SocialStatusVO.
class UpdateSocialStatusService final : public HTTPServiceAbstract, public IUpdateSocialStatusService {
public:
    void postData(const std::string& url, const std::string& property, bool value) override;

private:
    void handleLoadComplete(const std::string&) override {}
};

// On BADGE_VIEWED.
class PostBadgeStatusUpdateCommand final : public Command {
    Inject<UserModel> user{*this};
    Inject<IPostBadgeStatusUpdateService> service{*this};
    void execute(const Event& event) override;
};

// On SEND_FEEDBACK.
class PostFeedbackCommand final : public Command {
    Inject<IPostFeedbackService> service{*this};
    void execute(const Event& event) override;
};

// On SEND_USE_AUTO_PROMO, which comes only while a slot is open.
class PostUseAutoPromotionCommand final : public Command {
    Inject<SlotModel> slot{*this};
    Inject<IPostUseAutoPromotionService> service{*this};
    void execute(const Event&) override { service->requestData(slot->promoUrl); }
};

} // namespace vevizir::inline service
