/*
 * Joins actors to the shared buses and singletons, and ends them together. A joining actor gets
 * both buses, is noted as a member and has its injections filled. Shutdown silences the members
 * first, then empties the mediators, the singletons and the retained owners.
 */
#include "engine/framework/Context.h"

#include "engine/core/Loop.h"

namespace vevizir::inline engine {

Context::Context(DisplayObject& root) : mediatorMap(*this, root) {
    contextBus._bus = makeBus(Journal::Kind::contextEvent);
    moduleBus._bus = makeBus(Journal::Kind::moduleEvent);
}

Context::~Context() {
    silenceMembers();
}

void Context::shutdown() {
    Loop& loop = Loop::current();
    // Holding itself first keeps the context from being destroyed halfway through the steps below.
    loop.releaseAtEndOfTurn(shared_from_this());
    silenceMembers();
    mediatorMap.clear();
    injector.clear();
    for (auto& owner : std::exchange(_retained, {})) loop.releaseAtEndOfTurn(std::move(owner));
}

void Context::join(Actor& actor) {
    actor._context = shared(*this);
    actor.contextBus._bus = contextBus._bus;
    actor.moduleBus._bus = moduleBus._bus;

    // Dead members are swept out only when the vector is full, which spreads the cost over many
    // joins.
    if (_members.size() == _members.capacity()) {
        std::erase_if(_members, [](const OwnerRef& member) { return !member.get(); });
    }
    _members.emplace_back(actor);
    if (silenced()) actor.silence();

    // Asking for a singleton may make it, and so join another actor from within this loop.
    for (Injection* injection : actor._injections) injection->_instance = injector.get(injection->_key);
    actor.onInjected();
}

void Context::retain(Owner& owner) {
    // Prevents an owner from being held twice.
    release(owner);
    _retained.push_back(owner.shared_from_this());
}

void Context::release(const Owner& owner) {
    std::erase_if(_retained, [&](const std::shared_ptr<Owner>& held) {
        if (held.get() == &owner) Loop::current().releaseAtEndOfTurn(held);
        return held.get() == &owner;
    });
}

std::size_t Context::registrationCount() const {
    return contextBus.dispatcher().listenerCount() + moduleBus.dispatcher().listenerCount() + injector.size() +
           mediatorMap.size() + _retained.size();
}

void Context::silenceMembers() {
    silence();
    for (const OwnerRef& member : std::exchange(_members, {})) {
        if (Owner* owner = member.get()) owner->silence();
    }
}

} // namespace vevizir::inline engine
