#pragma once

#include "engine/core/Owner.h"

#include <vector>

namespace vevizir::inline engine {

// A source of events: a view, a bus, a loader. Owners join it through Owner::listen.
class EventDispatcher : public Owner {
public:
    // A plain, re-entrant call of the listeners as they stood when it began. A failure in one ends the call.
    void raise(const Event& event);
    void raise(const EventType& type, std::initializer_list<PayloadEntry> payload) { raise(Event(type, payload)); }

    // Raises these events of a child again, unchanged.
    void forward(EventDispatcher& child, std::initializer_list<EventType> types);

    // Makes `owner` pass these events on to this dispatcher.
    void receiveFrom(EventDispatcher& source, Owner& owner, std::initializer_list<EventType> types);

    std::size_t listenerCount() const;

    void addListener(Owner& owner, const EventType& type, Handler handler, int priority = 0);
    // Of every type when `type` is null; of every handler when `key` is.
    void removeListeners(const Owner& owner, const EventType* type, const void* key = nullptr);

protected:
    // Called before the listeners of every event.
    virtual void onRaise(const Event&) {}

private:
    struct Listener;
    std::vector<std::shared_ptr<const Listener>> _listeners;
    std::size_t _pruneAt = 0;
};

} // namespace vevizir::inline engine
