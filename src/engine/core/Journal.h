#pragma once

#include "engine/core/Time.h"

#include <string>
#include <vector>

namespace vevizir::inline engine {

// What the game did, for the driver and the tests to read. Off, and free of cost, when a person plays.
struct Journal {
    enum class Kind { contextEvent, moduleEvent, request, sound, device };

    struct Entry {
        Millis time;
        Kind kind;
        std::string text;
    };

    bool recording = false;
    std::vector<Entry> entries;
};

} // namespace vevizir::inline engine
