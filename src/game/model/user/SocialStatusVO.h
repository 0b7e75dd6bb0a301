#pragma once

#include <string_view>

namespace vevizir::inline model {

// The player's standing with the game on the social network.
struct SocialStatusVO {
    static constexpr auto PROP_GAME_INSTALLED = "gameInstalled";
    static constexpr auto PROP_GAME_BOOKMARKED = "gameBookmarked";
    static constexpr auto PROP_GAME_LIKED = "gameLiked";
    static constexpr auto PROP_SUBSCRIBED_TO_GAME_STREAM = "subscribedToGameStream";
    static constexpr auto PROP_ALLOWED_PUBLISH_FROM_GAME = "allowedPublishFromGame";
    static constexpr auto PERMISSION_PUBLISH_STREAM = "publish_stream";
    static constexpr auto PERMISSION_READ_STREAM = "read_stream";

    bool gameInstalled = false;
    bool gameBookmarked = false;
    bool gameLiked = false;
    bool subscribedToGameStream = false;
    bool allowPublishFromGame = false;

    // Sets the flag that a PROP_ constant names; any other name is ignored.
    void updateProperty(std::string_view property, bool value) {
        if (property == PROP_GAME_INSTALLED) gameInstalled = value;
        else if (property == PROP_GAME_BOOKMARKED) gameBookmarked = value;
        else if (property == PROP_GAME_LIKED) gameLiked = value;
        else if (property == PROP_SUBSCRIBED_TO_GAME_STREAM) subscribedToGameStream = value;
        else if (property == PROP_ALLOWED_PUBLISH_FROM_GAME) allowPublishFromGame = value;
    }
};

} // namespace vevizir::inline model
