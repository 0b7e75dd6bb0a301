#pragma once

#include "engine/framework/Actor.h"

namespace vevizir::inline engine {

class DisplayObject;
class MediatorMap;

// The untyped part of Mediator.
class MediatorBase : public Actor {
protected:
    // Runs once the view's creation is complete, after the view's own handler; for a plain clip at once.
    virtual void onRegister() = 0;
    // The mediator's listeners, timers and tweens end by themselves right after this.
    virtual void onRemove() {}

    // Sends these events of a view on a bus, unchanged.
    void relay(EventDispatcher& source, const BusPort& bus, std::initializer_list<EventType> types) {
        bus.dispatcher().receiveFrom(source, *this, types);
    }
    template <class Source>
    void relay(const std::shared_ptr<Source>& source, const BusPort& bus, std::initializer_list<EventType> types) {
        relay(*source, bus, types);
    }

    MediatorMap& mediatorMap() const;

private:
    friend class MediatorMap;

    bool _registered = false;
};

// Joins one view to the buses, for as long as that view is on the stage.
template <class View>
class Mediator : public MediatorBase {
protected:
    // Listens on the view.
    void onView(const EventType& type, Handler handler) { listen(*view, type, std::move(handler)); }

    std::shared_ptr<View> view;

private:
    friend class MediatorMap;
};

} // namespace vevizir::inline engine
