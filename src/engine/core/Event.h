#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace vevizir::inline engine {

// What kind of event this is. Listeners go by the value alone; a command row also asks for the class.
struct EventType {
    constexpr EventType(std::string_view eventClass, std::string_view value) : eventClass(eventClass), value(value) {
        for (char c : value) hash = hash * 31 + static_cast<unsigned char>(c);
    }
    constexpr bool operator==(const EventType& other) const { return hash == other.hash && value == other.value; }

    std::string_view eventClass;
    std::string_view value;
    std::uint32_t hash = 0;
};

template <std::size_t Size>
struct EventClassName {
    constexpr EventClassName(const char (&name)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) text[i] = name[i];
    }
    char text[Size]{};
};

// Base of a family of event types:
//     struct SlotEvent : EventClass<"SlotEvent"> { static constexpr Type START_SPIN{"slot_start_spin"}; };
template <EventClassName Name>
struct EventClass {
    struct Type : EventType {
        explicit constexpr Type(std::string_view value) : EventType(Name.text, value) {}
    };
};

struct PayloadEntry {
    std::string_view name;
    std::any value;
};

// The name and type of a payload entry. `key::coinsAmount = 5` makes an entry.
template <class T>
struct Key {
    using Value = T;
    PayloadEntry operator=(T value) const { return {name, std::move(value)}; }

    std::string_view name;
};

// A type and a free-form payload. Copies share the payload, so what a relay adds is seen by all who hold the event.
class Event {
public:
    Event(const EventType& type) : type(type) {}
    Event(const EventType& type, std::initializer_list<PayloadEntry> payload);
    // Another type with the very payload of `source`.
    Event(const EventType& type, const Event& source) : type(type), _payload(source._payload) {}

    bool hasPayload() const { return _payload != nullptr; }

    // Fails when the key is absent.
    template <class T>
    const T& operator[](const Key<T>& key) const {
        const T* value = find(key);
        if (!value) failAbsent(key.name);
        return *value;
    }
    template <class T>
    const T* find(const Key<T>& key) const {
        return std::any_cast<T>(entry(key.name));
    }
    template <class T>
    bool has(const Key<T>& key) const {
        return find(key) != nullptr;
    }
    template <class T>
    T get(const Key<T>& key, typename Key<T>::Value fallback = {}) const {
        const T* value = find(key);
        return value ? *value : fallback;
    }

    // This event with entries added or replaced.
    Event with(std::initializer_list<PayloadEntry> entries) const;

    EventType type;

private:
    const std::any* entry(std::string_view name) const;
    [[noreturn]] void failAbsent(std::string_view name) const;

    struct Payload;
    std::shared_ptr<Payload> _payload;
};

} // namespace vevizir::inline engine
