/*
 * Resolves what an actor reaches through its context, and fails with a message where a context or
 * an injected instance is absent.
 */
#include "engine/framework/Actor.h"

#include "engine/framework/Context.h"

namespace vevizir::inline engine {

Context& Actor::context() const {
    return require(_context.lock(), "the application context");
}

Injector& Actor::injector() const {
    return context().injector;
}

void* Injection::instance() const {
    if (!_instance) fail("{} is used before it is injected", Injector::describe(_key));
    return _instance.get();
}

} // namespace vevizir::inline engine
