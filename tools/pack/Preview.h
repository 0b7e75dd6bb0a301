#pragma once

#include "bake/Raster.h"

namespace vevizir::pack {

struct PreviewRequest {
    fs::path file;
    std::string frame = "1"; // or a label
    fs::path over;           // a destination's folder
    std::string variant;
};

// Draws a clip on one frame, from the same layers that a package would hold, or a plain drawing at rest.
Surface preview(const PreviewRequest& request);

} // namespace vevizir::pack
