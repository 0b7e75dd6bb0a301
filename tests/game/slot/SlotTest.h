#pragma once

#include "engine/json/Json.h"
#include "engine/ui/NumberFormat.h"
#include "game/model/game/GameModel.h"
#include "game/model/slot/SlotModel.h"
#include "game/model/user/UserModel.h"
#include "support/GameTest.h"

#include <algorithm>

namespace vevizir::slot {

// A copy of the document with the member at "a/b" replaced; the absent value takes it out.
inline Json withMember(const Json& document, const std::string& path, const Json& value) {
    const std::size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    Json::Members members = document.members();
    std::erase_if(members, [&](const auto& member) { return member.first == name; });
    members.emplace_back(name, slash == path.npos ? value : withMember(document[name], path.substr(slash + 1), value));
    return Json::object(std::move(members));
}

// A player in the lobby who is past the tutorials.
class SlotTest : public GameTest {
protected:
    using Outcome = server::Outcome;

    SlotTest() {
        enterLobby();
        user().firstTimer = false;
    }

    UserModel& user() { return model<UserModel>(); }
    SlotModel& slot() { return model<SlotModel>(); }

    // From now on, the answers from that endpoint have this member changed.
    void changeAnswers(Address GameModel::*endpoint, const std::string& path, const Json& value) {
        game().http.tamper = [url = (model<GameModel>().*endpoint)(), path, value](const HttpRequest& request,
                                                                                   HttpAnswer& answer) {
            if (request.url == url) answer.body = withMember(Json::parse(answer.body), path, value).dump();
        };
    }

    void startSpin(Outcome outcome) {
        server().forceNextSpin(outcome);
        tap("spinBtn");
        until(SlotEvent::START_SPIN);
    }
    void leave() { context().moduleBus.send(SlotEvent::CLOSE_SLOT); }

    // How often it has been sent since the launch.
    long timesSent(const EventType& type) {
        return std::ranges::count(game().loop.journal.entries, type.value, &Journal::Entry::text);
    }
    // When it was last sent, in milliseconds.
    double timeOf(const EventType& type) {
        const auto& entries = game().loop.journal.entries;
        const auto last = std::ranges::find(entries.rbegin(), entries.rend(), type.value, &Journal::Entry::text);
        if (last == entries.rend()) fail("{} has not been sent", type.value);
        return last->time.count();
    }

    // Names of parts are looked up inside the control bar.
    std::string box(const std::string& name) const { return text("HUDHolder/" + name); }
};

} // namespace vevizir::slot
