#pragma once

#include "engine/framework/Bus.h"
#include "engine/framework/Injector.h"

namespace vevizir::inline engine {

class Context;

// A member of the application context: a model, service, command or mediator that uses the buses or other singletons.
// The context makes it with its default constructor and then fills its buses and `Inject` members, so those are of use
// from `onInjected` on. It falls silent when the context ends.
class Actor : public Owner {
public:
    BusPort contextBus{*this};
    BusPort moduleBus{*this};

protected:
    virtual void onInjected() {}

    // Fails once the context is gone.
    Context& context() const;
    Injector& injector() const;

private:
    friend class Context;
    friend class Injection;

    std::weak_ptr<Context> _context;
    std::vector<class Injection*> _injections;
};

// The untyped part of Inject.
class Injection {
public:
    Injection(const Injection&) = delete;
    Injection& operator=(const Injection&) = delete;

protected:
    Injection(Actor& actor, Injector::Key key) : _key(key) { actor._injections.push_back(this); }

    void* instance() const;

    std::shared_ptr<void> _instance;

private:
    friend class Context;

    Injector::Key _key;
};

// A singleton that an actor needs: `Inject<UserModel> user{*this};` A declaration of T is enough for a header. Making
// the actor fails when nothing is mapped; the instance stays alive with the actor, also when it is unmapped meanwhile.
template <class T>
class Inject : public Injection {
public:
    explicit Inject(Actor& actor, std::string_view name = {}) : Injection(actor, Injector::keyOf<T>(name)) {}

    T* operator->() const { return static_cast<T*>(instance()); }
    T& operator*() const { return *operator->(); }
    std::shared_ptr<T> shared() const { return std::static_pointer_cast<T>(_instance); }
};

} // namespace vevizir::inline engine
