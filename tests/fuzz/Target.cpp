/*
 * Finds a target by its exact name, and tells refused input from faults: only a Failure becomes
 * false, while other exceptions reach the caller.
 */
#include "fuzz/Target.h"

#include "engine/core/Failure.h"

namespace vevizir::fuzz {

std::unique_ptr<Target> makeTarget(std::string_view name) {
    for (const auto& [known, make] : TARGETS) {
        if (known == name) return make();
    }
    fail("there is no fuzz target \"{}\"", name);
}

bool accepts(Target& target, const std::string& input) {
    try {
        target.run(input);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace vevizir::fuzz
