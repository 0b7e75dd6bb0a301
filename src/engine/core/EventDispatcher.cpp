#include "engine/core/EventDispatcher.h"

#include <algorithm>

namespace vevizir::inline engine {

struct EventDispatcher::Listener {
    EventType type;
    OwnerRef owner;
    Handler handler;
    int priority;
};

void EventDispatcher::raise(const Event& event) {
    onRaise(event);

    // Those that listen now hear it, whatever the handlers add or remove. Most events have one listener at most, which
    // is held without a list.
    std::shared_ptr<const Listener> first;
    std::vector<std::shared_ptr<const Listener>> others;
    for (const auto& listener : _listeners) {
        if (listener->type != event.type) continue;
        if (first) others.push_back(listener);
        else first = listener;
    }
    if (!first) return;
    // The handlers may let go of the dispatcher.
    const std::shared_ptr<Owner> alive = weak_from_this().lock();
    first->owner.call([&] { first->handler.call(event); });
    for (const auto& listener : others) listener->owner.call([&] { listener->handler.call(event); });
}

void EventDispatcher::forward(EventDispatcher& child, std::initializer_list<EventType> types) {
    receiveFrom(child, *this, types);
}

void EventDispatcher::receiveFrom(EventDispatcher& source, Owner& owner, std::initializer_list<EventType> types) {
    const Handler passOn =
        Handler::keyed(this, [this, self = OwnerRef(*this)](const Event& event) { self.call([&] { raise(event); }); });
    for (const EventType& type : types) source.addListener(owner, type, passOn);
}

std::size_t EventDispatcher::listenerCount() const {
    return std::ranges::count_if(_listeners, [](const auto& listener) { return listener->owner.get() != nullptr; });
}

// Thousands of clips may listen to one loop: those of ended owners are let go of once the list has doubled since the
// last time, so that adding one costs no look at all the others.
void EventDispatcher::addListener(Owner& owner, const EventType& type, Handler handler, int priority) {
    if (_listeners.size() >= _pruneAt) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->owner.get(); });
        _pruneAt = 2 * _listeners.size() + 64;
    }

    const auto same = [&](const auto& listener) {
        return listener->handler.key == handler.key && listener->type == type && listener->owner.is(owner);
    };
    if (handler.key && std::ranges::any_of(_listeners, same)) return;

    // The list runs by falling priority.
    const auto place =
        std::ranges::partition_point(_listeners, [&](const auto& other) { return other->priority >= priority; });
    _listeners.insert(place, std::make_shared<const Listener>(Listener{type, owner, std::move(handler), priority}));
}

void EventDispatcher::removeListeners(const Owner& owner, const EventType* type, const void* key) {
    std::erase_if(_listeners, [&](const auto& listener) {
        return listener->owner.is(owner) && (!type || listener->type == *type) &&
               (!key || listener->handler.key == key);
    });
}

} // namespace vevizir::inline engine
