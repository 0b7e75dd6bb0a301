/*
 * Sends small pieces of player state and feedback to the server as named values, with the two
 * commands unpacking an event before they call their service.
 */
#include "game/service/post/StatusPostServices.h"

#include "game/event/Keys.h"

#include <fmt/format.h>

namespace vevizir::inline service {

void PostPageLikedUpdateService::postData() {
    // Reads the flag from UserModel, so the model has to be changed before this call.
    post(game->userUpdatePageLikedUrl(), {{"page_liked", fmt::to_string(user->appLiked)}});
}

void PostFeedbackService::requestData(const std::string& message) {
    post(game->postFeedbackUrl(), {{"feedback_message", message}});
}

void PostBadgeStatusService::postData(int badgeId) {
    queuePost(game->postBadgeStatusUpdateUrl(), {{"achievement_id", fmt::to_string(badgeId)}});
}

void PostUseAutoPromotionService::requestData(const std::string& promotionCode) {
    post(game->postUseAutoPromotionUrl(), {{"promo_code", promotionCode}});
}

void UpdateSocialStatusService::postData(const std::string& url, const std::string& property, bool value) {
    post(url, {{"prop", property}, {"value", fmt::to_string(value)}});
}

void PostBadgeStatusUpdateCommand::execute(const Event& event) {
    // The badge is marked in the model first and stays so whatever becomes of the post, whose
    // answer and failure go unread.
    user->markBadgeAsViewed(event[key::badgeId]);
    service->postData(event[key::badgeId]);
}

void PostFeedbackCommand::execute(const Event& event) {
    service->requestData(event[key::feedbackMessage]);
}

} // namespace vevizir::inline service
