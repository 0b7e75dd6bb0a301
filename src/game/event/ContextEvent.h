#pragma once

#include "game/event/Keys.h"

namespace vevizir::inline event {

// The beginning of an application context, and the end of a module inside it.
struct ContextEvent : EventClass<"ContextEvent"> {
    /// module: configUrl, showGiftPostcardPopup, alreadyParticipated, promoExpired
    static constexpr Type STARTUP{"startup"};
    static constexpr Type SHUTDOWN{"shutdown"}; // context: the bonus game has been unloaded
};

} // namespace vevizir::inline event
