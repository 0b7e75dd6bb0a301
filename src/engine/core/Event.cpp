#include "engine/core/Event.h"

#include "engine/core/Failure.h"

#include <algorithm>
#include <array>
#include <list>

namespace vevizir::inline engine {

// The entries that the event is made with lie in one block with the count of shared owners, for most events have only a
// few. Those that relays add later go to a list, so that a value read earlier stays where it is.
struct Event::Payload {
    static constexpr std::size_t IN_PLACE = 4;

    Payload() = default;
    explicit Payload(std::initializer_list<PayloadEntry> entries) {
        for (const PayloadEntry& entry : entries) put(entry);
    }

    PayloadEntry* find(std::string_view name) {
        const auto placedEnd = inPlace.begin() + placedCount;
        const auto placed = std::ranges::find(inPlace.begin(), placedEnd, name, &PayloadEntry::name);
        if (placed != placedEnd) return &*placed;
        const auto listed = std::ranges::find(listedEntries, name, &PayloadEntry::name);
        return listed == listedEntries.end() ? nullptr : &*listed;
    }

    void put(const PayloadEntry& entry) {
        if (PayloadEntry* held = find(entry.name)) *held = entry;
        else if (placedCount < IN_PLACE) inPlace[placedCount++] = entry;
        else listedEntries.push_back(entry);
    }

    std::array<PayloadEntry, IN_PLACE> inPlace;
    std::size_t placedCount = 0;
    std::list<PayloadEntry> listedEntries;
};

Event::Event(const EventType& type, std::initializer_list<PayloadEntry> payload)
    : type(type), _payload(std::make_shared<Payload>(payload)) {}

Event Event::with(std::initializer_list<PayloadEntry> entries) const {
    Event result = *this;
    if (!result._payload) result._payload = std::make_shared<Payload>();
    for (const PayloadEntry& added : entries) result._payload->put(added);
    return result;
}

const std::any* Event::entry(std::string_view name) const {
    const PayloadEntry* held = _payload ? _payload->find(name) : nullptr;
    return held ? &held->value : nullptr;
}

void Event::failAbsent(std::string_view name) const {
    fail("the event {} carries no {}", type.value, name);
}

} // namespace vevizir::inline engine
