#pragma once

#include "engine/core/Timer.h"
#include "engine/display/Stage.h"
#include "engine/framework/Actor.h"
#include "game/model/game/GameModel.h"

namespace vevizir::inline service {

class IClientSessionService {
public:
    virtual ~IClientSessionService() = default;
    virtual void initialize(Stage& stage) = 0;
};

// Restarts the application after two hours without a touch or a key, also when it is in the background.
class ClientSessionService final : public Actor, public IClientSessionService {
public:
    static constexpr Millis IDLE_LIMIT = 120min;

    void initialize(Stage& stage) override;

private:
    void restartTimer(Stage& stage);
    void expire(Stage& stage);

    Inject<GameModel> game{*this};
    Timer _timer{*this};
    bool _sessionExpired = false;
};

} // namespace vevizir::inline service
