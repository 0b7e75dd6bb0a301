#pragma once

#include "server/Client.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>

namespace vevizir::server {

// A server with a calendar of its own, and a guest who has arrived in Las Vegas with 2,000 coins and 25 tokens.
class ServerTest : public testing::Test {
protected:
    ServerTest() {
        client.logIn("createGuestDataUrl");
        client.user();
        client.open(1);
    }

    Json spin(Outcome outcome, const Form& query = {}) {
        server.forceNextSpin(outcome);
        return client.spin(query);
    }

    std::chrono::system_clock::time_point now() const {
        using namespace std::chrono;
        return sys_days(2030y / 3 / 1) + 12h + days(daysPassed.load());
    }

    TemporaryFolder data;
    std::atomic<int> daysPassed = 0;
    LocalServer server{{.dataFolder = data.path(),
                        .shareFolder = SHARE_FOLDER,
                        .seed = 1,
                        .clock = [this] { return now(); },
                        .recordRequests = true}};
    Client client{server.configUrl()};
};

} // namespace vevizir::server
