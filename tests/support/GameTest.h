#pragma once

#include "drive/Player.h"
#include "engine/framework/Context.h"
#include "game/event/Events.h"

#include <gmock/gmock.h>

namespace vevizir {

// Each test makes a game of its own, and would read the built-in package and every destination's again: the tests of a
// process share what their games read, and keep more of it than a player's game does.
const std::shared_ptr<app::Shared>& sharedByTests();

// The whole game with a new player, a local server and a stepped clock. The test fails on anything that reaches the
// loop's last guard and that it has not taken with `takeFailures`.
class GameTest : public testing::Test, protected drive::Player {
protected:
    GameTest() : GameTest(sharedByTests()) {}
    // Sharing that with other games, instead of what the other tests share.
    explicit GameTest(std::shared_ptr<app::Shared> shared);
    ~GameTest() override;

    template <class T>
    T& model() {
        return *context().injector.get<T>();
    }

    // The values of the bus events, and the requests, sounds and device calls, since last asked.
    std::vector<std::string> sent() { return textsOf(events()); }
    std::vector<std::string> called() { return textsOf(calls()); }
    // What the server has received at paths that contain this.
    std::vector<server::ReceivedRequest> requestsTo(std::string_view path);

private:
    static std::vector<std::string> textsOf(const std::vector<Journal::Entry>& entries);
};

} // namespace vevizir
