#pragma once

#include "game/event/Keys.h"

namespace vevizir::inline event {

// The lobby's destination list, and the choice of a destination.
struct DestinationSelectorEvent : EventClass<"DestinationSelectorEvent"> {
    static constexpr Type REQUEST_DESTINATION_DATA{"request_destination_data"};   // context
    static constexpr Type DESTINATION_DATA_RECEIVED{"destination_data_received"}; // context: destinations
    static constexpr Type DESTINATION_SELECTED{"destination_selected"}; // module: selectedDestination, closePrevious
};

// The footer's strip of friends who play.
struct FriendsLeaderboardEvent : EventClass<"FriendsLeaderboardEvent"> {
    static constexpr Type REQUEST_FRIENDS_LEADERBOARD_DATA{"request_friends_leaderboard_data"};   // context
    static constexpr Type FRIENDS_LEADERBOARD_DATA_RECEIVED{"friends_leaderboard_data_received"}; // module
    static constexpr Type FRIENDS_LEADERBOARD_READY{"friends_leaderboard_ready"};                 // module
    static constexpr Type FRIEND_SELECTED{"friend_selected"};                                     // module: friendFbId
    static constexpr Type ADD_FRIEND_REQUEST{"add_friend_request"};
};

// The coin and token packages.
struct BuyCurrencyEvent : EventClass<"BuyCurrencyEvent"> {
    static constexpr Type REQUEST_COIN_PACKAGES_DATA{"request_currency_packages_data"}; // context
    /// context: coinPackages, tokenPackages
    static constexpr Type CURRENCY_PACKAGES_DATA_RECEIVED{"currency_packages_data_received"};
    static constexpr Type BUY_CURRENCY{"buy_currency"}; // context: currencyPackageId, packageUrl (a sale: productUrl)
    static constexpr Type BUY_DESTINATION{"buy_destination"}; // view: destinationId

    // Reserved: nothing sends or hears these
    static constexpr Type CONFIGURE_BUY_CURRENCY_MODULE{"configure_buy_currency_module"};
    static constexpr Type BUY_CURRENCY_MODULE_READY{"buy_currency_module_ready"};
    static constexpr Type BUY_COINS{"buy_coins"};
    static constexpr Type BUY_MILES{"buy_tokens"};
};

// The strip of recent winners.
struct RecentWinnerEvent : EventClass<"RecentWinnerEvent"> {
    static constexpr Type REQUEST_RECENT_WINNER_DATA{"request_recent_winner_data"};   // context
    static constexpr Type RECENT_WINNER_DATA_RECEIVED{"recent_winner_data_received"}; // context
    static constexpr Type RECENT_WINNER_READY{"recent_winner_ready"};                 // module
};

// Reserved for the profile display.
struct ProfileDisplayEvent : EventClass<"ProfileDisplayEvent"> {
    static constexpr Type USER_DATA_VIEW_INITIALIZED{"profile_display_user_data_view_initialized"};
    static constexpr Type DESTINATION_VIEW_INITIALIZED{"profile_display_destination_view_initialized"};
};

// Raised by the selectable friend grid for its parent view.
struct FriendListEvent : EventClass<"FriendListEvent"> {
    static constexpr Type SELECTED_FRIENDS_UPDATED{"friendlist_selected_friends_updated"}; // view: selectedFriends
};

// Raised by a scroll bar for its owner after every move of the knob.
struct ScrollBarEvent : EventClass<"ScrollBarEvent"> {
    static constexpr Type SCROLLING{"scrollbar_scrolling"}; // view: percentage
};

} // namespace vevizir::inline event
