/*
 * Keeps singletons by type and name, and makes those with a factory when they are first asked for.
 * This can recurse, as a factory may make an actor whose joining asks for further singletons.
 * Mappings that are removed go to the loop, which releases them at the end of the turn.
 */
#include "engine/framework/Injector.h"

#include "engine/core/Loop.h"
#include "engine/core/TypeName.h"
#include "engine/framework/Context.h"

#include <algorithm>

namespace vevizir::inline engine {

struct Injector::Mapping {
    Key key;
    std::shared_ptr<void> instance;
    Factory factory; // taken while it runs, which shows up a singleton that needs itself
};

std::string Injector::describe(const Key& key) {
    std::string type = typeName(*key.type);
    type.pop_back(); // the key is that of a pointer
    return key.name.empty() ? type : fmt::format("{} \"{}\"", type, key.name);
}

std::shared_ptr<void> Injector::get(const Key& key) {
    // This pointer keeps the mapping valid even if the factory unmaps it while it runs.
    const std::shared_ptr<Mapping> mapping = find(key);
    if (!mapping) fail("{} is not mapped", describe(key));
    if (mapping->instance) return mapping->instance;
    // A singleton in the making has neither instance nor factory. If A injects B and B injects A,
    // the second request for A ends here.
    if (!mapping->factory) fail("{} is null or needs itself", describe(key));

    const Factory factory = std::exchange(mapping->factory, nullptr);
    try {
        return mapping->instance = factory(*this);
    } catch (...) {
        // Put back so that a later request can try again after a failure.
        mapping->factory = factory;
        throw;
    }
}

void Injector::clear() {
    for (auto& mapping : std::exchange(_mappings, {})) Loop::current().releaseAtEndOfTurn(std::move(mapping));
}

void Injector::map(const Key& key, std::shared_ptr<void> instance, Factory factory) {
    unmap(key);
    _mappings.push_back(std::make_shared<Mapping>(Mapping{key, std::move(instance), factory}));
}

void Injector::unmap(const Key& key) {
    if (const std::shared_ptr<Mapping> mapping = find(key)) {
        std::erase(_mappings, mapping);
        Loop::current().releaseAtEndOfTurn(mapping);
    }
}

std::shared_ptr<Injector::Mapping> Injector::find(const Key& key) const {
    const auto found = std::ranges::find_if(_mappings, [&](const auto& mapping) {
        // Compares the types themselves, since one type may have several type_info objects.
        return *mapping->key.type == *key.type && mapping->key.name == key.name;
    });
    return found == _mappings.end() ? nullptr : *found;
}

void Injector::join(Actor& actor) {
    _context.join(actor);
}

} // namespace vevizir::inline engine
