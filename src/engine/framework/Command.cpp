/*
 * Lets a command have its context keep it alive beyond its run, let it go again, or reach the
 * mediators.
 */
#include "engine/framework/Command.h"

#include "engine/framework/Context.h"

namespace vevizir::inline engine {

void Command::detain() {
    context().retain(*this);
}

void Command::release() {
    context().release(*this);
}

MediatorMap& Command::mediatorMap() const {
    return context().mediatorMap;
}

} // namespace vevizir::inline engine
