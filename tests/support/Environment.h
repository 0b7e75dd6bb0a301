#pragma once

#include <cstdlib>
#include <string>

namespace vevizir {

// A number that the environment may give, for a run that is longer than the usual one, or repeats an earlier one.
inline int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

} // namespace vevizir
