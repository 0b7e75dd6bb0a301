#pragma once

#include "engine/framework/Actor.h"

namespace vevizir::inline engine {

class MediatorMap;

// Made for one event, run once and dropped. What it starts ends with it, unless it names a longer-lived owner
// (`context().after(...)`, the visit's model) or detains itself.
class Command : public Actor {
public:
    virtual void execute(const Event& event) = 0;

protected:
    // Keeps this command, with its timers and listeners, until `release` or the end of the context.
    void detain();
    void release();

    MediatorMap& mediatorMap() const;
};

} // namespace vevizir::inline engine
