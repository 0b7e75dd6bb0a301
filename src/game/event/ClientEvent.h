#pragma once

#include "game/event/Keys.h"

namespace vevizir::inline event {

// Everything outside the slot machine: start-up, the player's status, pop-ups, friends and purchases.
// A remark names the bus that a type travels on ("view": it stays between a view and its owner) and its payload keys.
struct ClientEvent : EventClass<"ClientEvent"> {
    // Configuration chain and restart

    static constexpr Type RESTART_APPLICATION{"restart_application"};                 // context: facebook_login
    static constexpr Type CONFIGURE_SHELL_COMMANDS{"shell_configure_shell_commands"}; // context: configUrl
    /// context: configUrl
    static constexpr Type CONFIGURE_SHELL_SOCIAL_COMMANDS{"shell_configure_shell_social_commands"};
    static constexpr Type CONFIGURE_SHELL_MEDIATORS{"shell_configure_shell_mediators"};     // context: configUrl
    static constexpr Type INIT_NETWORK_STATUS_SERVICE{"initialize_netwrok_status_service"}; // context
    static constexpr Type CONFIGURE_SHOPPING_MODULE_COMMANDS{"shell_configure_shopping_module_commands"}; // context
    /// context
    static constexpr Type CONFIGURE_DESTINATION_SELECTOR_MODULE_COMMANDS{
        "shell_configure_destination_selector_module_commands"};
    /// context
    static constexpr Type CONFIGURE_FRIENDS_LEADERBOARD_MODULE_COMMANDS{
        "shell_configure_friends_leaderboard_module_commands"};
    /// context
    static constexpr Type CONFIGURE_BUY_CURRENCY_MODULE_COMMANDS{"shell_configure_buy_currency_module_commands"};
    static constexpr Type CONFIGURE_SLOT_MODULE_COMMANDS{"shell_configure_slot_module_commands"}; // context

    // Start-up data, login and loading

    static constexpr Type REQUEST_GAME_CONFIG_DATA{"request_game_data"};                  // context: configUrl
    static constexpr Type GAME_CONFIG_DATA_RECEIVED{"game_config_data_received"};         // context
    static constexpr Type SHOW_MAIN_LOADER{"client_show_main_loader"};                    // context
    static constexpr Type LOG_IN_AS_GUEST{"log_in_as_guest"};                             // context
    static constexpr Type INIT_SOCIAL_SERVICE{"init_social_service"};                     // context: auto_login
    static constexpr Type LOG_IN_WITH_FACEBOOK{"log_in_with_facebook"};                   // context: auto_login
    static constexpr Type SOCIAL_LOGIN_CANCELLED{"social_login_cancelled"};               // context
    static constexpr Type USER_AUTH_DATA_RECEIVED{"user_auth_data_received"};             // context
    static constexpr Type BADGE_INVENTORY_DATA_RECEIVED{"badge_inventory_data_received"}; // context
    static constexpr Type USER_DATA_RECEIVED{"user_data_received"};                       // context
    static constexpr Type LEVEL_UP_DATA_RECEIVED{"level_up_data_received"};               // context
    static constexpr Type DESTINATIONS_MODULE_LOADED{"destinations_module_loaded"};       // context: module
    static constexpr Type DESTINATION_SELECTOR_READY{"destination_selector_ready"};       // module
    static constexpr Type LOAD_PERCENTAGE_UPDATE{"load_percentage_update"};     // context: remainingItems, totalItems
    static constexpr Type GAME_READY{"game_ready"};                             // context
    static constexpr Type CHECK_FIRST_TIMER{"check_first_timer"};               // context
    static constexpr Type SHOW_WIFI_ERROR_POP_OP{"show_wifi_error_popup"};      // context: errorPopUpView
    static constexpr Type HIDE_ERROR_POP_UP{"hide_error_pop_up"};               // context: panelOwner
    static constexpr Type USER_GIFTS_DATA_RECEIVED{"user_gifts_data_received"}; // context

    // Feature modules and asset packages

    static constexpr Type LOAD_SLOT_MODULE{"load_slot_module"};         // context: selectedDestination
    static constexpr Type SLOT_MODULE_LOADED{"slot_module_loaded"};     // context: module
    static constexpr Type SLOT_MODULE_LOADING{"slot_module_loading"};   // module: itemIndex, bytesLoaded, bytesTotal
    static constexpr Type LOAD_SHOPPING_MODULE{"load_shopping_module"}; // context: shoppingType
    static constexpr Type SHOPPING_MODULE_LOADED{"shopping_module_loaded"};                       // context: module
    static constexpr Type FRIENDS_LEADERBOARD_MODULE_LOADED{"friends_leaderboard_module_loaded"}; // context: module
    static constexpr Type LOAD_BONUS_GAME_MODULE{"client_load_bonus_game_module"};                // module: betAmount
    static constexpr Type BONUS_GAME_MODULE_LOADED{"client_bonus_game_module_loaded"};            // module: module
    static constexpr Type UNLOAD_BONUS_GAME{"client_unload_bonus_game"};                          // module
    static constexpr Type EXTERNAL_ASSETS_LOADED{"external_assets_loaded"};                       // context
    /// module: itemIndex, bytesLoaded, bytesTotal
    static constexpr Type EXTERNAL_ASSETS_LOADING{"external_assets_loading"};

    // The player's balances and status. Take the new value from the payload: the model may not hold it yet.

    static constexpr Type USER_COINS_AMOUNT_INCREASED{"user_coins_amount_increased"};   // module: coinsAmount
    static constexpr Type USER_COINS_AMOUNT_UPDATED{"user_coins_amount_updated"};       // module: coinsAmount
    static constexpr Type USER_TOKENS_AMOUNT_INCREASED{"user_tokens_amount_increased"}; // module: tokensAmount
    static constexpr Type USER_TOKENS_AMOUNT_UPDATED{"user_tokens_amount_updated"};     // module: tokensAmount
    static constexpr Type USER_XP_AMOUNT_UPDATED{"user_xp_amount_updated"}; // module: xpAmount, minXp, maxXp
    static constexpr Type USER_LEVEL_UPDATED{"user_level_updated"};         // module: levelData
    /// module: frequentFlyerStatus, remainingMiles, remainingDays, isHighestProgram
    static constexpr Type USER_FREQUENT_FLYER_STATUS_UPDATED{"user_frequent_flyer_status_updated"};
    static constexpr Type DESTINATION_UNLOCKED{"destination_unlocked"}; // module: unlockedDestinationId
    static constexpr Type GIFT_UPDATED{"client_gift_updated"};          // module: updatedGift
    static constexpr Type INSUFFICIENT_COINS{"insufficient_coins"};     // module: message
    static constexpr Type INSUFFICIENT_TOKENS{"insufficient_tokens"};   // module: message or collectionPurchase

    // Failures and analytics

    static constexpr Type HTTP_REQUEST_ERROR{"http_request_error"}; // module: error
    static constexpr Type SOCIAL_API_ERROR{"social_api_error"};     // module: error
    /// module: view, account, productionMode
    static constexpr Type CLIENT_INITIALIZE_TRACKER{"client_initialize_tracker"};
    static constexpr Type CLIENT_TRACK_EVENT{"client_track_action"}; // module: action, label

    // Tutorial balloons

    static constexpr Type SHOW_LOBBY_TUTORIAL{"tutorial_show_lobby"};       // module
    static constexpr Type SHOW_SPIN_TUTORIAL{"tutorial_show_spin"};         // module
    static constexpr Type SHOW_MAX_BET_TUTORIAL{"tutorial_show_max_bet"};   // module
    static constexpr Type SHOW_BOOSTERS_TUTORIAL{"tutorial_show_boosters"}; // module
    static constexpr Type HIDE_TUTORIAL{"tutorial_hide"};                   // module

    // The start-up pop-ups, in the order of their chain

    static constexpr Type SHOW_WELCOME_POP_UP{"show_welcome_pop_up"};             // context
    static constexpr Type HIDE_WELCOME_POP_UP{"hide_welcome_pop_up"};             // context: panelOwner
    static constexpr Type CHECK_DAILY_BONUS{"check_daily_bonus"};                 // context
    static constexpr Type SHOW_DAILY_BONUS_POP_UP{"show_daily_bonus_pop_up"};     // context
    static constexpr Type HIDE_DAILY_BONUS_POP_UP{"hide_daily_bonus_pop_up"};     // context: panelOwner
    static constexpr Type CHECK_LIKE{"check_like"};                               // module: forceDisplay
    static constexpr Type CHECK_NEW_PROMOTION{"check_new_promotion"};             // context
    static constexpr Type SHOW_NEW_PROMOTION_POP_UP{"show_new_promotion_pop_up"}; // context: promo
    static constexpr Type HIDE_NEW_PROMOTION_POP_UP{"hide_new_promotion_pop_up"}; // context: panelOwner
    /// context: message, isInvalidPromo
    static constexpr Type SHOW_GENERIC_MESSAGE_POPUP{"show_generic_message_popup"};
    static constexpr Type HIDE_GENERIC_MESSAGE_POPUP{"hide_generic_message_popup"}; // context: panelOwner
    static constexpr Type CHECK_NEW_GIFT{"check_new_gift"};                         // context
    static constexpr Type SHOW_NEW_GIFT_POP_UP{"show_new_gift_pop_up"};             // context
    static constexpr Type HIDE_NEW_GIFT_POP_UP{"hide_new_gift_pop_up"};   // context: panelOwner, showNextPopUp
    static constexpr Type CHECK_NEW_DESTINATION{"check_new_destination"}; // context
    static constexpr Type USER_UPDATE_NEW_DESTINATION_VIEWED{"user_update_new_destination_viewed"}; // context
    static constexpr Type SHOW_NEW_DESTINATION_POP_UP{"show_new_destination_pop_up"}; // context: destination
    /// context: panelOwner, selectedDestination
    static constexpr Type HIDE_NEW_DESTINATION_POP_UP{"hide_new_destiantion_pop_up"};
    static constexpr Type CHECK_FREQUENT_FLYER_DOWNGRADE_STATUS{"check_frequent_flyer_downgrade_status"}; // context
    static constexpr Type SHOW_FREQUENT_FLYER_DOWNGRADE_POP_UP{"show_frequent_flyer_downgrade_pop_up"};   // context
    /// context: panelOwner
    static constexpr Type HIDE_FREQUENT_FLYER_DOWNGRADE_POP_UP{"hide_frequent_flyer_downgrade_pop_up"};
    static constexpr Type CHECK_USER_OUT_OF_COINS{"check_user_out_of_coins"};   // context
    static constexpr Type SHOW_OUT_OF_COINS_POP_UP{"show_out_of_coins_pop_up"}; // module: message
    /// context: panelOwner, showOutOfTokensPopUp, isCloseOnly
    static constexpr Type HIDE_OUT_OF_COINS_POP_UP{"hide_out_of_coins_pop_up"};
    static constexpr Type CHECK_USER_OUT_OF_TOKENS{"check_user_out_of_tokens"};   // context: showOutOfTokensPopUp
    static constexpr Type SHOW_OUT_OF_TOKENS_POP_UP{"show_out_of_tokens_pop_up"}; // module: message
    static constexpr Type HIDE_OUT_OF_TOKENS_POP_UP{"hide_out_of_tokens_pop_up"}; // context: panelOwner, isCloseOnly
    static constexpr Type CHECK_NEW_BADGES{"check_new_badges"};                   // context
    static constexpr Type ALL_STARTUP_POP_UPS_CHECKED{"all_startup_pop_ups_checked"}; // context

    // Other pop-ups

    static constexpr Type SHOW_COLLECTIONS_POPUP{"show_collections_popup"}; // module: shoppingType, hideNavigation
    static constexpr Type HIDE_COLLECTIONS_POPUP{"hide_collections_popup"}; // module: panelOwner
    static constexpr Type SHOW_BADGES_POPUP{"show_badges_popup"};           // context
    static constexpr Type HIDE_BADGES_POPUP{"hide_badges_popup"};           // module: panelOwner
    static constexpr Type SHOW_FREQUENT_FLYER_DETAILS_POPUP{"show_frequent_flyer_details_popup"}; // context
    static constexpr Type SHOW_FREQUENT_FLYER_UPDATE_POP_UP{"show_frequent_flyer_update_pop_up"}; // module
    static constexpr Type HIDE_FREQUENT_FLYER_UPDATE_POP_UP{"hide_frequent_flyer_update_pop_up"}; // module: panelOwner
    static constexpr Type SHOW_CURRENCY_SALE_POPUP{"show_currency_sale_popup"}; // module: isLevelUpSale
    static constexpr Type HIDE_CURRENCY_SALE_POPUP{"hide_currency_sale_popup"}; // module: panelOwner
    /// module: panelOwner, isCloseOnly
    static constexpr Type HIDE_CURRENCY_SALE_POPUP_FORCED{"hide_currency_sale_popup_forced"};
    static constexpr Type SHOW_IN_APP_OFFER_POPUP{"show_in_app_offer_popup"}; // module: placementType, closeAndForget
    static constexpr Type SHOW_BUY_COINS_POPUP{"show_buy_coins_popup"};       // module
    static constexpr Type HIDE_BUY_COINS_POPUP{"hide_buy_coins_popup"};       // module: panelOwner
    static constexpr Type SHOW_BUY_TOKENS_POPUP{"show_buy_tokens_popup"};     // module
    static constexpr Type HIDE_BUY_TOKENS_POPUP{"hide_buy_tokens_popup"};     // module: panelOwner
    /// module: panelOwner, isCloseOnly
    static constexpr Type HIDE_INSUFFICIENT_COINS_POP_UP{"hide_insufficient_coins_pop_up"};
    /// module: panelOwner, isCloseOnly
    static constexpr Type HIDE_INSUFFICIENT_TOKENS_POP_UP{"hide_insufficient_tokens_pop_up"};
    static constexpr Type SHOW_INVITE_FRIENDS_POPUP{"show_invite_friends_popup"}; // module
    static constexpr Type HIDE_INVITE_FRIENDS_POPUP{"hide_invite_friends_popup"}; // context: panelOwner
    /// module: selectedUserFbId, shoppingType, showCurrencySaleAfterClosing
    static constexpr Type SHOW_SEND_FREE_GIFTS_POPUP{"show_send_free_gifts_popup"};
    static constexpr Type SHOW_LEADERBOARD_POPUP{"show_leaderboard_popup"}; // context
    /// module: panelOwner, showOutOfTokensPopUp, showInviteFriendsPopUp
    static constexpr Type HIDE_LEADERBOARD_POPUP{"hide_leaderboard_popup"};
    static constexpr Type HIDE_SEND_FREE_GIFTS_POPUP{"hide_send_free_gifts_popup"};

    // Friends, gifts, badges, leaderboards and purchases

    static constexpr Type REQUEST_INVITED_FB_USERS{"request_invited_fb_users"};   // context
    static constexpr Type INVITED_FB_USERS_RECEIVED{"invited_fb_users_received"}; // context: invitedFbUserIds
    static constexpr Type INVITATION_POSTED{"invitations_posted"};                // context
    static constexpr Type ALL_FRIENDS_INVITED{"all_friends_invited"};             // view
    static constexpr Type ALL_FRIENDS_GIFTED{"all_friends_gifted"};               // view
    static constexpr Type REQUEST_GIFTED_FB_USERS{"request_gifted_fb_users"};     // context
    static constexpr Type GIFTED_FB_USERS_RECEIVED{"gifted_fb_users_received"};   // context: giftedFbUserIds
    static constexpr Type FREE_GIFT_POSTED{"free_gift_posted"};                   // context: giftedFbUserIds
    static constexpr Type COLLECT_FREE_GIFT{"collect_free_gift"}; // module: giftId, boosterId, fbRequestId, sendBack
    static constexpr Type FREE_GIFT_COLLECTED{"free_gift_collected"};             // module
    static constexpr Type FB_FRIENDS_WINDOW_CLOSED{"fb_friends_window_closed"};   // module
    static constexpr Type BADGES_OWNED_UPDATED{"badges_owned_updated"};           // module: badgesOwned, firstLoad
    static constexpr Type SHOW_NEW_BADGES{"show_new_badges"};                     // module: badgesOwned, firstLoad
    static constexpr Type BADGE_VIEWED{"badge_viewed"};                           // context: badgeId
    static constexpr Type MARK_BADGES_AS_VIEWED{"mark_badges_as_viewed"};         // context
    static constexpr Type REQUEST_LEADERBOARD_DATA{"request_leaderboard_data"};   // context
    static constexpr Type LEADERBOARD_DATA_RECEIVED{"leaderboard_data_received"}; // context
    static constexpr Type LEADERBOARD_SECTION_READY{"client_leaderboard_section_ready"}; // context
    static constexpr Type FRIENDS_LIST_READY{"client_friends_list_ready"};               // context
    static constexpr Type SEND_USE_AUTO_PROMO{"client_send_use_auto_promo"};             // module
    /// module: currencyPackageId, orderId, orderData
    static constexpr Type COIN_PACKAGE_PURCHASED{"coin_package_purchased"};

    // Pop-ups that work, but that no button opens

    static constexpr Type SHOW_LIKE_POPUP{"show_like_popup"}; // context
    static constexpr Type HIDE_LIKE_POPUP{"hide_like_popup"};
    static constexpr Type SHOW_FEEDBACK_POP_UP{"show_feedback_popup"}; // context
    static constexpr Type HIDE_FEEDBACK_POP_UP{"hide_feedback_popup"};
    static constexpr Type SEND_FEEDBACK{"client_send_feedback"};                // context: feedbackMessage
    static constexpr Type SHOW_RECENT_WINNER_POPUP{"show_recent_winner_popup"}; // context
    static constexpr Type HIDE_RECENT_WINNER_POPUP{"hide_recent_winner_popup"};
    static constexpr Type HIDE_INVITE_FRIENDS_CHALLENGE_POPUP{"hide_invite_friends_challenge_popup"};

    // Heard, relayed or mapped, but never sent
    static constexpr Type EXPORTING_SCREENSHOT{"exporting_screenshot"};
    static constexpr Type CHANGE_MAIN_TAB_SELECTION{"change_main_tab_selection"};
    static constexpr Type CLIENT_SESSION_EXPIRED{"client_session_expired"};
    static constexpr Type CONFIGURE_RECENT_WINNER_MODULE_COMMANDS{"shell_configure_recent_winner_module_commands"};
    static constexpr Type LEVEL_UP_DATA_UPDATED{"level_up_data_updated"};
    static constexpr Type ACCEPT_POSTCARD{"client_accept_postcard"};
    static constexpr Type SHOW_COLLECTION_TUTORIAL{"tutorial_show_collection"};
    static constexpr Type SHOW_SELECTED_DESTINATION{"show_selected_destination"};
    static constexpr Type LOAD_BUY_COINS_MODULE{"load_buy_coins_module"};
    static constexpr Type SHOW_BADGES_SECTION{"show_badges_section"};
    static constexpr Type MODULE_LOAD_PROGRESS{"module_load_progress"};
    static constexpr Type BONUS_GAME_MODULE_LOADING{"client_bonus_game_module_loading"};
    static constexpr Type BUY_COINS_MODULE_LOADED{"buy_coins_module_loaded"};
    static constexpr Type CLOSEST_PLAYER_MODULE_LOADED{"closest_player_module_loaded"};
    static constexpr Type RECENT_WINNER_MODULE_LOADED{"recent_winner_module_loaded"};
    static constexpr Type SOCIAL_BAR_MODULE_LOADED{"social_bar_module_loaded"};
    static constexpr Type HIDE_SEND_POSTCARDS_POPUP{"hide_send_postcards_popup"};
    static constexpr Type HIDE_FREQUENT_FLYER_DETAILS_POPUP{"hide_frequent_flyer_details_popup"};
    static constexpr Type HIDE_HELP_POP_UP{"hide_help_pop_up"};
    static constexpr Type HIDE_IN_APP_OFFER_POPUP{"hide_in_app_offer_popup"};
    static constexpr Type SHOW_HELP_POP_UP{"show_help_pop_up"};
    static constexpr Type SHOW_NEW_POSTCARD_POP_UP{"show_new_postcard_pop_up"};
    static constexpr Type SHOW_GIFT_SHOP_SECTION{"show_gift_shop_section"};

    // Reserved: nothing hears these
    static constexpr Type SHOW_INVITE_FRIENDS_SECTION{"show_invite_friends_section"};
    static constexpr Type HIDE_GIFT_SHOP_POPUP{"hide_gift_Shop_popup"};
    static constexpr Type FULL_SCREEN_TOGGLED{"full_screen_toggled"};
    static constexpr Type GIFTED_FB_USERS_UPDATED{"gifted_fb_users_updated"};
    static constexpr Type POST_FREE_GIFT{"post_free_gift"};
    static constexpr Type REQUEST_BADGE_INVENTORY_DATA{"request_badge_inventory_data"};
    static constexpr Type SHOW_MY_PROFILE_SECTION{"show_my_profile_section"};
    static constexpr Type SHOW_LEADERBOARD_SECTION{"show_leaderboard_section"};
    static constexpr Type SHOW_EARN_COINS_SECTION{"show_earn_coins_section"};
    static constexpr Type SHOW_BUY_COINS_SECTION{"show_buy_coins_section"};
    static constexpr Type SHOW_INVITE_FRIENDS_CHALLENGE_POPUP{"show_invite_friends_challenge_popup"};
    static constexpr Type SHOW_SEND_POSTCARDS_POPUP{"show_send_postcards_popup"};
    static constexpr Type SHOW_FRIEND_LIST_POPUP{"show_friend_list_popup"};
    static constexpr Type HIDE_FRIEND_LIST_POPUP{"hide_friend_list_popup"};
    static constexpr Type SHOW_PERMISSIONS_POPUP{"show_permissions_popup"};
    static constexpr Type HIDE_PERMISSIONS_POPUP{"hide_permissions_popup"};
    static constexpr Type BUY_CURRENCY_PACKAGE{"buy_coin_package"};
    static constexpr Type BUY_DESTINATION{"buy_destination"};
    static constexpr Type DESTINATION_PURCHASED{"destination_purchased"};
    static constexpr Type SHOW_GIFT_SHOP_POPUP{"show_gift_shop_popup"};
    static constexpr Type LOAD_EXTERNAL_ASSETS{"load_external_assets"};
    static constexpr Type LEADERBOARD_MODULE_LOADED{"leaderboard_module_loaded"};
    static constexpr Type LOAD_LEADERBOARD_MODULE{"load_leaderboard_module"};
    static constexpr Type FRIEND_ADDED{"friend_Added"};
    static constexpr Type CHECK_NEW_POSTCARD{"check_new_postcard"};
    static constexpr Type HIDE_NEW_POSTCARD_POP_UP{"hide_new_postcard_pop_up"};
    static constexpr Type ACCEPT_GIFT{"client_accept_gift"};
    static constexpr Type CHECK_NETWORK_STATUS{"client_check_network_status"};
};

} // namespace vevizir::inline event
