#pragma once

#include "game/event/Keys.h"

namespace vevizir::inline event {

// Requests to the social network, and its answers.
// A remark names the bus that a type travels on ("view": it stays between a view and its owner) and its payload keys.
struct SocialEvent : EventClass<"SocialEvent"> {
    // Friends, requests and posts

    static constexpr Type INVITE_FRIENDS{"social_api_invite_friends"};     // context: selectedFbUserIds
    static constexpr Type INVITATIONS_SENT{"social_api_invitations_sent"}; // module: requestId, userIds, freeGiftType
    /// context: selectedFbUserIds, giftType, isFriendsPlaying
    static constexpr Type SEND_FREE_GIFT_TO_FRIENDS{"social_api_send_free_gift_to_friends"};
    /// module: recipientFbIds, fbRequestId, freeGiftType
    static constexpr Type FREE_GIFT_SENT{"social_api_free_gift_sent"};
    static constexpr Type LOAD_FRIENDS{"social_api_load_friends"};     // context
    static constexpr Type FRIENDS_LOADED{"social_api_friends_loaded"}; // module: friends
    /// context: fbObjectType and, by type, destinationId, coins, freeSpins, levelIndex, ffpId
    static constexpr Type POST_FB_ACTION{"social_api_post_fb_action"};
    /// module: shareType and the wall-post keys of that type
    static constexpr Type SHARE_ACHIEVEMENT{"social_api_share_achievement"};
    /// module
    static constexpr Type PUBLISH_TO_STREAM_PERMISSION_GRANTED{"social_api_publish_to_stream_permission_granted"};
    /// module
    static constexpr Type PUBLISH_TO_STREAM_PERMISSION_NOT_GRANTED{
        "social_api_publish_to_stream_permission_not_granted"};
    /// module: isShareTransaction
    static constexpr Type SOCIAL_WINDOW_CLOSED_BY_USER{"social_api_social_window_closed_by_user"};

    // Answers of a hosting web page, of which a device has none

    static constexpr Type GIFT_SENT{"social_api_gift_sent"}; // module: recipientFbIds, fbRequestId, itemId
    /// module: recipientFbIds, fbRequestId, itemId, userMessage
    static constexpr Type POSTCARD_SENT{"social_api_postcard_sent"};
    static constexpr Type FEEDBACK_MESSAGE_SENT{"social_api_feedback_message_sent"}; // module
    static constexpr Type CURRENCY_DATA_LOADED{"currency_data_loaded"};      // context: currencyType, currencyExchange
    static constexpr Type LOAD_CURRENCY_DATA{"load_currency_data"};          // context
    static constexpr Type LIKE_GAME_CHECKED{"social_api_like_game_checked"}; // module: appLiked
    static constexpr Type PAGE_LIKED{"social_api_page_liked"};               // module
    static constexpr Type ACHIEVEMENT_SHARED{"social_api_achievement_shared"}; // module

    // Mapped on the module bus, but never sent
    static constexpr Type CHECK_LIKE_GAME{"social_api_check_like_game"};
    static constexpr Type CHECK_PUBLISH_TO_STREAM_PERMISSION{"social_api_check_publish_to_stream_permission"};
    static constexpr Type REQUEST_PUBLISH_TO_STREAM_PERMISSION{"social_api_request_publish_to_stream_permission"};

    // Reserved: nothing sends or hears these
    static constexpr Type SOCIAL_API_INITIALIZED{"social_api_initialized"};
    static constexpr Type SEND_GIFT_TO_FIRENDS{"social_api_send_gift_to_friends"};
    static constexpr Type LIKE_GAME{"social_api_like_game"};
    static constexpr Type REQUEST_READ_STREAM_PERMISSION{"social_api_request_read_stream_permission"};
    static constexpr Type READ_STREAM_PERMISSION_UPDATED{"social_api_read_stream_permission_granted"};
    static constexpr Type PERMISSION_VALIDATED{"social_api_permission_validated"};
    static constexpr Type LOAD_FRIENDS_USING_GAME{"social_api_load_friends_using_game"};
    static constexpr Type FRIENDS_USING_GAME_LOADED{"social_api_friends_using_game_loaded"};
    static constexpr Type SEND_FEEDBACK_MESSAGE{"social_api_send_feedback_message"};
};

} // namespace vevizir::inline event
