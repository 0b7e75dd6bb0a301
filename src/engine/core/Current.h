#pragma once

#include "engine/core/Failure.h"

namespace vevizir::inline engine {

// Base of the few facilities that any view may reach without being handed them: the loop, the stage, the HTTP client.
// Whoever runs the game makes one of each; it is current for as long as it lives. Each is found through one pointer for
// the whole process, so one game runs at a time: making a second of a kind while one lives fails, and leaves the first
// as it was. Games made one after another each have their own.
template <class Facility>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static Facility& current() { return static_cast<Facility&>(require(_current, "an engine facility")); }
    static bool exists() { return _current != nullptr; }

protected:
    Current() {
        if (_current) {
            fail("a game is already running in this process, and one runs at a time: end it before making another");
        }
        _current = this;
    }
    ~Current() { _current = nullptr; }

private:
    static inline Current* _current = nullptr;
};

// Makes an object that outlives one game current for as long as this lives. Whoever makes the games owns the object
// and hands it to each, so that games made one after another share it as their maker chooses.
template <class Shared>
class Lent final : public Current<Lent<Shared>> {
public:
    explicit Lent(Shared& shared) : _shared(shared) {}

    // Null when no game has lent one.
    static Shared* find() { return Lent::exists() ? &Lent::current()._shared : nullptr; }

private:
    Shared& _shared;
};

} // namespace vevizir::inline engine
