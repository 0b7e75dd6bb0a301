#pragma once

#include "engine/framework/Bus.h"

// The commands that set a visit up, from REQUEST_SLOT_DATA to the game being ready: slot data, package, control bar,
// pay lines, reels, strips, symbols. Each link maps the next one and then starts its own step, so whoever else hears
// the end of a step has done its part before the chain moves on.
namespace vevizir::slot {

// Maps the first link.
void mapLoadChain(const BusPort& contextBus);
// Unmaps all links, however far the chain has come.
void unmapLoadChain(const BusPort& contextBus);

} // namespace vevizir::slot
