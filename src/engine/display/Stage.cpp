/*
 * Sets up the root of the tree and collects its drawing into a list.
 */
#include "engine/display/Stage.h"

namespace vevizir::inline engine {

Stage::Stage() {
    mask = Rect{0, 0, WIDTH, HEIGHT};
    _onStage = true;
    // The layers were added by member initialisers, before the stage counted as on stage.
    for (const auto& layer : children()) layer->followParent();
}

DrawList Stage::drawList() const {
    DrawList list;
    draw(Canvas{&list});
    return list;
}

} // namespace vevizir::inline engine
