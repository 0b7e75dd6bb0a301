#pragma once

#include "engine/net/HttpClient.h"
#include "game/event/Events.h"
#include "game/model/Models.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vevizir::social {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// A game in which the social network's request dialogs are accepted, unless a test says otherwise.
class FriendsTest : public GameTest {
protected:
    using Fields = std::map<std::string, std::string>;

    device::LocalSocialNetwork::Script& network() { return game().device.localSocial->script; }

    void enterAsPlayer() {
        enterLobby(Login::facebook);
        network().requestDialog = network().feedDialog = device::Outcome::accepted;
        called();
        sent();
    }

    // Sends it on the module bus, and lets what follows come to rest.
    void announce(const Event& event) {
        context().moduleBus.send(event);
        wait(500ms);
    }

    // The calls of the social network since last asked, without their common beginning.
    std::vector<std::string> socialCalls() {
        constexpr std::string_view PREFIX = "social ";
        std::vector<std::string> found;
        for (const std::string& call : called()) {
            if (call.starts_with(PREFIX)) found.push_back(call.substr(PREFIX.size()));
        }
        return found;
    }

    // The forms that the server has accepted at this address, without the values that differ from run to run.
    std::vector<Fields> postedTo(const Address& address) {
        std::vector<Fields> forms;
        for (server::ReceivedRequest& request : server().requests()) {
            if (request.method != "POST" || request.refused || !address().ends_with(request.path)) continue;
            request.parameters.erase("authenticity_token");
            request.parameters.erase("fb_request_id");
            forms.push_back(request.parameters);
        }
        return forms;
    }

    GameModel& config() { return model<GameModel>(); }
    FriendModel& friends() { return model<FriendModel>(); }
};

} // namespace vevizir::social
