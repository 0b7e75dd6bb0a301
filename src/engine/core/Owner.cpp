#include "engine/core/Owner.h"

#include "engine/core/Loop.h"

namespace vevizir::inline engine {

OwnerRef::OwnerRef(const Owner& owner) : _link(owner._link) {}

Owner* OwnerRef::get() const {
    Owner* owner = _link ? *_link : nullptr;
    if (!owner) return nullptr;

    // An owner whose last shared_ptr is gone is being destroyed. One that never had any (it is still being constructed,
    // or lives on the stack) is alive.
    const std::weak_ptr<Owner> self = owner->weak_from_this();
    const std::weak_ptr<Owner> none;
    const bool everShared = self.owner_before(none) || none.owner_before(self);
    return everShared && self.expired() ? nullptr : owner;
}

bool OwnerRef::is(const Owner& owner) const {
    return _link == owner._link;
}

std::shared_ptr<Owner> OwnerRef::lock() const {
    return (*_link)->weak_from_this().lock();
}

void Owner::listen(EventDispatcher& source, const EventType& type, Handler handler, int priority) {
    source.addListener(*this, type, std::move(handler), priority);
}

void Owner::unlisten(EventDispatcher& source, const EventType& type) {
    source.removeListeners(*this, &type);
}

void Owner::unlisten(EventDispatcher& source) {
    source.removeListeners(*this, nullptr);
}

void Owner::after(Millis delay, Callback callback) {
    Loop& loop = Loop::current();
    loop.schedule(*this, loop.now() + delay, std::move(callback));
}

} // namespace vevizir::inline engine
