#include "engine/core/Event.h"

#include "engine/core/Failure.h"

#include <algorithm>
#include <list>

namespace vevizir::inline engine {

// A list, so that a value read earlier stays where it is when a relay adds an entry.
struct Event::Payload : std::list<PayloadEntry> {
    using list::list;
};

Event::Event(const EventType& type, std::initializer_list<PayloadEntry> payload)
    : type(type), _payload(std::make_shared<Payload>(payload)) {}

Event Event::with(std::initializer_list<PayloadEntry> entries) const {
    Event result = *this;
    if (!result._payload) result._payload = std::make_shared<Payload>();
    Payload& payload = *result._payload;
    for (const PayloadEntry& added : entries) {
        const auto held = std::ranges::find(payload, added.name, &PayloadEntry::name);
        if (held == payload.end()) payload.push_back(added);
        else *held = added;
    }
    return result;
}

const std::any* Event::entry(std::string_view name) const {
    if (!_payload) return nullptr;
    const auto held = std::ranges::find(*_payload, name, &PayloadEntry::name);
    return held == _payload->end() ? nullptr : &held->value;
}

void Event::failAbsent(std::string_view name) const {
    fail("the event {} carries no {}", type.value, name);
}

} // namespace vevizir::inline engine
