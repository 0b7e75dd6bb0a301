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

} // namespace vevizir::inline engine
