#pragma once

#include "engine/framework/Actor.h"
#include "game/model/game/GameModel.h"

namespace vevizir::inline service {

// Logs the player in on the social network, and hands its token on with LOG_IN_WITH_FACEBOOK.
class SocialLogin final : public Actor {
public:
    // `autoLogIn` is true when the login on the game server has begun already, and false when the player asks for it.
    void init(const std::string& applicationId, bool autoLogIn);

private:
    void login();
    void onLoggedIn();
    void onCancelled() const;
    void onFailed() const;
    bool serverLoginBegun() const { return _serverLoginBegun || !game->authenticityToken.empty(); }

    Inject<GameModel> game{*this};
    bool _autoLogIn = false;
    bool _serverLoginBegun = false;
};

} // namespace vevizir::inline service
