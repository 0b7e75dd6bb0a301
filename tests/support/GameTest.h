#pragma once

#include "drive/Driver.h"
#include "engine/framework/Context.h"
#include "game/event/Events.h"

#include <gmock/gmock.h>

namespace vevizir {

// The whole game with a new player, a local server and a stepped clock. The test fails on anything that reaches the
// loop's last guard and that it has not taken with `takeFailures`.
class GameTest : public testing::Test, protected drive::Driver {
protected:
    enum class Login { guest, facebook };

    GameTest();
    ~GameTest() override;

    // From the launch to GAME_READY.
    void logIn(Login login = Login::guest);
    // Logs in, and closes whatever pop-ups greet the player.
    void enterLobby(Login login = Login::guest);
    // Presses a way out of each pop-up until none has been open for a while.
    void closePopUps();
    // From the lobby's first page to a slot that can be spun; `index` counts from 0.
    void openDestination(int index = 0);

    template <class T>
    T& model() {
        return *context().injector.get<T>();
    }

    // The values of the bus events, and the requests, sounds and device calls, since last asked.
    std::vector<std::string> sent() { return textsOf(events()); }
    std::vector<std::string> called() { return textsOf(calls()); }
    // What the server has received at paths that contain this.
    std::vector<server::ReceivedRequest> requestsTo(std::string_view path);

    // The class names of the open pop-ups, from the back to the front.
    static std::vector<std::string> popUps();

private:
    static std::vector<std::string> textsOf(const std::vector<Journal::Entry>& entries);
};

} // namespace vevizir
