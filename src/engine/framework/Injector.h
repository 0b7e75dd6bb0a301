#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace vevizir::inline engine {

class Actor;
class Context;

// The context's singletons, by interface and optional name. A name must outlive its mapping: use a constant.
class Injector {
public:
    struct Key {
        const std::type_info* type;
        std::string_view name;
    };

    explicit Injector(Context& context) : _context(context) {}

    // Made when it is first asked for. Mapping again replaces the earlier mapping.
    template <class Interface, class Implementation = Interface>
    void mapSingleton(std::string_view name = {}) {
        map(keyOf<Interface>(name), nullptr, [](Injector& injector) -> std::shared_ptr<void> {
            return std::shared_ptr<Interface>(injector.make<Implementation>());
        });
    }
    template <class Interface>
    void mapValue(std::shared_ptr<Interface> value, std::string_view name = {}) {
        map(keyOf<Interface>(name), std::move(value), nullptr);
    }
    // Harmless when nothing is mapped.
    template <class Interface>
    void unmap(std::string_view name = {}) {
        unmap(keyOf<Interface>(name));
    }

    template <class Interface>
    bool has(std::string_view name = {}) const {
        return find(keyOf<Interface>(name)) != nullptr;
    }
    // Fails when nothing is mapped.
    template <class Interface>
    std::shared_ptr<Interface> get(std::string_view name = {}) {
        return std::static_pointer_cast<Interface>(get(keyOf<Interface>(name)));
    }

    // A new object that is mapped nowhere; an actor is joined to the context.
    template <class T, class... Arguments>
    std::shared_ptr<T> make(Arguments&&... arguments) {
        auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        if constexpr (std::is_base_of_v<Actor, T>) join(*made);
        return made;
    }

    template <class Interface>
    static Key keyOf(std::string_view name) {
        return {&typeid(Interface*), name};
    }
    static std::string describe(const Key& key);

    std::shared_ptr<void> get(const Key& key);
    std::size_t size() const { return _mappings.size(); }
    void clear();

private:
    using Factory = std::shared_ptr<void> (*)(Injector&);
    struct Mapping;

    void map(const Key& key, std::shared_ptr<void> instance, Factory factory);
    void unmap(const Key& key);
    std::shared_ptr<Mapping> find(const Key& key) const;
    void join(Actor& actor);

    Context& _context;
    std::vector<std::shared_ptr<Mapping>> _mappings;
};

} // namespace vevizir::inline engine
