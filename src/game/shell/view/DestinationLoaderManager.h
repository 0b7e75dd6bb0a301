#pragma once

#include "game/kit/Loaders.h"

namespace vevizir::shell {

class DestinationLoaderWidget final : public LoaderWidget {
public:
    DestinationLoaderWidget() : LoaderWidget("DestinationLoaderWidget") {}
};

// Drives the bar that shows while a destination opens.
class DestinationLoaderManager {
public:
    // Puts a new, empty bar into the holder.
    void initializeLoader(Sprite& holder);
    // `itemIndex` is the step of the load, 1 to 4. Without `bytesTotal` the step counts as done.
    void updateLoader(unsigned itemIndex, double bytesLoaded, double bytesTotal);
    // Fades the bar out and removes it.
    void destroy();

    // Null once the latest bar is gone.
    std::shared_ptr<DestinationLoaderWidget> loader() const { return _loader.lock(); }
    double currentLoadPercentage() const;

private:
    std::weak_ptr<DestinationLoaderWidget> _loader;
};

} // namespace vevizir::shell
