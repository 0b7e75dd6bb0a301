#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace vevizir::inline engine {

class EventDispatcher;
class Owner;

using Callback = std::function<void()>;

// A lambda that takes the event, or nothing. Each that is added is a listener of its own, whatever it captures. Where
// adding a listener again must have no effect, give it a key: one with the key, owner and type of a listener that is
// already there is not added.
struct Handler {
    template <std::invocable<const Event&> Function>
    Handler(Function function) : call(std::move(function)) {}

    template <std::invocable Function>
    Handler(Function function) : call([function = std::move(function)](const Event&) { function(); }) {}

    // Any address that tells this listener from the owner's others of the same type, such as its object.
    template <class Function>
    static Handler keyed(const void* key, Function function) {
        Handler handler(std::move(function));
        handler.key = key;
        return handler;
    }

    std::function<void(const Event&)> call;
    const void* key = nullptr;
};

// A weak hold on an owner, for whatever calls it back later.
class OwnerRef {
public:
    OwnerRef() = default;
    OwnerRef(const Owner& owner);

    // Null once the owner has ended.
    Owner* get() const;
    bool is(const Owner& owner) const;

    // Runs the function unless the owner has ended, and keeps the owner alive meanwhile.
    template <class Function>
    bool call(Function&& function) const {
        if (!get()) return false;
        const std::shared_ptr<Owner> alive = lock();
        function();
        return true;
    }

private:
    std::shared_ptr<Owner> lock() const;

    std::shared_ptr<Owner*> _link;
};

// Whatever listens, waits or tweens. All of that ends with the owner, and the owner is kept alive while one of its
// callbacks runs, so a lambda captures `this` and never a shared_ptr to it. Usable from the constructor on.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { silence(); }

    // Listeners run by falling priority, then in the order of registration.
    void listen(EventDispatcher& source, const EventType& type, Handler handler, int priority = 0);
    void unlisten(EventDispatcher& source, const EventType& type);
    void unlisten(EventDispatcher& source);

    // For a wait that may have to be cancelled, use a Timer.
    void after(Millis delay, Callback callback);

    // Ends every callback of this owner for good, although others may still hold it.
    void silence() { *_link = nullptr; }
    bool silenced() const { return *_link == nullptr; }

private:
    friend class OwnerRef;

    std::shared_ptr<Owner*> _link = std::make_shared<Owner*>(this);
};

// A shared_ptr to an owner that is already held by one.
template <class T>
std::shared_ptr<T> shared(T& owner) {
    return {owner.shared_from_this(), &owner};
}

} // namespace vevizir::inline engine
