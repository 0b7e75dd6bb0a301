#pragma once

#include "game/service/Services.h"
#include "support/GameTest.h"

namespace vevizir {

// The running game, with the means to answer in the server's place and to overhear the buses.
class ServiceTest : public GameTest {
protected:
    using Values = std::vector<std::string>;

    // Requests whose address contains `path` get this answer and never reach the server.
    void answer(std::string path, HttpAnswer answer) {
        game().http.intercept = [this, path, answer](const HttpRequest& request) -> std::optional<HttpAnswer> {
            if (request.url.find(path) == std::string::npos) return std::nullopt;
            intercepted.push_back(request);
            return answer;
        };
    }

    // Collects these events of the present context, from either bus, in `heard`.
    void overhear(std::initializer_list<EventType> types) {
        // Ahead of the game's own listeners, so that what they send in turn comes after its cause.
        constexpr int FIRST = 100;
        for (const EventType& type : types) {
            for (BusPort* bus : {&context().contextBus, &context().moduleBus}) {
                _ear.listen(
                    bus->dispatcher(), type, [this](const Event& event) { heard.push_back(event); }, FIRST);
            }
        }
    }

    std::vector<EventType> takeHeard() {
        std::vector<EventType> types;
        for (const Event& event : std::exchange(heard, {})) types.push_back(event.type);
        return types;
    }

    // One field of each intercepted request.
    Values posted(std::string_view field) const {
        Values values;
        for (const HttpRequest& request : intercepted) {
            for (const auto& [name, value] : request.fields) {
                if (name == field) values.push_back(value);
            }
        }
        return values;
    }

    // The requests, sounds and device calls since last asked that begin so.
    Values calledWith(std::string_view beginning) {
        Values lines = called();
        std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(beginning); });
        return lines;
    }

    std::vector<HttpRequest> intercepted;
    std::vector<Event> heard;

private:
    Owner _ear;
};

inline namespace engine {
inline void PrintTo(const EventType& type, std::ostream* out) {
    *out << type.value;
}
} // namespace engine

} // namespace vevizir
