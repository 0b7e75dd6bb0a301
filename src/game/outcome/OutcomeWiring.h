#pragma once

#include "engine/framework/Context.h"

// What follows a spin: the chain of checks from SPIN_COMPLETED to the star awards, and its ten pop-ups. The slot maps
// it when it becomes playable and unmaps it when it closes; both read the same tables.
namespace vevizir::outcome {

void mapOutcome(Context& context);
void unmapOutcome(Context& context);

} // namespace vevizir::outcome
