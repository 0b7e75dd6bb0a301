#pragma once

#include "engine/core/Failure.h"
#include "engine/core/Journal.h"
#include "engine/framework/Actor.h"
#include "engine/framework/MediatorMap.h"

namespace vevizir::inline engine {

// The application's singletons, two buses and mediators. Always held by a shared_ptr, and of use once that exists.
// It is itself the owner of work that must last for as long as it does.
class Context : public Owner {
public:
    // Views that enter the tree under `root` get their automatic mediators.
    explicit Context(DisplayObject& root);
    ~Context() override;

    // Everything that the context holds or owns falls silent at once, and is released at the end of the turn. May be
    // called from inside one of its own commands.
    void shutdown();

    // Fills an actor's buses and injections.
    void join(Actor& actor);

    // Keeps an owner alive, for work that must end well although its starter is gone.
    void retain(Owner& owner);
    void release(const Owner& owner);

    // Rows, listeners, singletons and mediators: what a feature that has closed must have given back.
    std::size_t registrationCount() const;

    BusPort contextBus{*this};
    BusPort moduleBus{*this};
    Injector injector{*this};
    MediatorMap mediatorMap;

private:
    std::shared_ptr<Bus> makeBus(Journal::Kind kind);
    void silenceMembers();

    std::vector<OwnerRef> _members;
    std::vector<std::shared_ptr<Owner>> _retained;
};

} // namespace vevizir::inline engine
