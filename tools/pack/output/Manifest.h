#pragma once

#include "Fonts.h"
#include "clip/Catalogue.h"

namespace vevizir::pack {

// What a package holds, with each picture, sound and font named by its file in the archive.
struct Manifest {
    struct Picture {
        std::string file;
        Box area;
    };
    struct Sound {
        std::string file;
        int lengthMs;
    };

    // The text of manifest.json, which src/engine/package reads. What has its usual value is left out.
    std::string json(const Catalogue& catalogue) const;

    std::map<std::string, const Clip*> clips;
    std::map<const Layer*, Picture> pictures; // without the layers that draw nothing
    std::map<std::string, Sound> sounds;
    std::map<std::string, Font> fonts;
};

} // namespace vevizir::pack
