#pragma once

#include "engine/core/Failure.h"

#include <utility>

namespace vevizir::inline engine {

// Base of the few facilities that any view may reach without being handed them: the loop, the stage, the HTTP client.
// Whoever runs the game makes one of each; it is current for as long as it lives.
template <class Facility>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static Facility& current() { return static_cast<Facility&>(require(_current, "an engine facility")); }
    static bool exists() { return _current != nullptr; }

protected:
    Current() : _previous(std::exchange(_current, this)) {}
    ~Current() { _current = _previous; }

private:
    static inline Current* _current = nullptr;
    Current* _previous;
};

// Makes an object that outlives one game current for as long as this lives. Whoever makes the games owns the object
// and hands it to each, so that games made one after another, or side by side, share it as their maker chooses.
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
