#include "game/shell/view/DestinationLoaderManager.h"

namespace vevizir::shell {

namespace {

// The stretch of the bar that a step fills, in percent.
struct Stretch {
    double start = 0;
    double weight = 0;
};

Stretch stretchOf(unsigned itemIndex) {
    switch (itemIndex) {
    case 1: return {0, 15};  // the slot module
    case 2: return {0, 20};  // the slot's data
    case 3: return {35, 60}; // the destination's package
    case 4: return {0, 100}; // the reel strips
    default: return {};
    }
}

} // namespace

void DestinationLoaderManager::initializeLoader(Sprite& holder) {
    destroy(); // a load that was given up must not leave its bar behind
    _loader = holder.add<DestinationLoaderWidget>();
}

void DestinationLoaderManager::updateLoader(unsigned itemIndex, double bytesLoaded, double bytesTotal) {
    const auto [start, weight] = stretchOf(itemIndex);
    const double filled = bytesTotal > 0 ? bytesLoaded * weight / bytesTotal : weight;
    if (const auto widget = loader()) widget->advanceTo(start + filled);
}

void DestinationLoaderManager::destroy() {
    if (const auto widget = loader()) widget->fadeOut([faded = widget.get()] { faded->removeFromParent(); });
}

double DestinationLoaderManager::currentLoadPercentage() const {
    const auto widget = loader();
    return widget ? widget->currentLoadPercentage() : 0;
}

} // namespace vevizir::shell
