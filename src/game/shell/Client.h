#pragma once

#include "engine/core/Timer.h"
#include "engine/display/Sprite.h"

namespace vevizir::inline engine {
class Context;
}
namespace vevizir::inline model {
struct Settings;
}

namespace vevizir::shell {

// The application: it holds every other view, and runs an application context for as long as it is on the stage.
class Client final : public Sprite {
public:
    explicit Client(std::shared_ptr<Settings> settings);

    // Null during a restart, and off the stage.
    std::shared_ptr<Context> context() const;
};

} // namespace vevizir::shell
