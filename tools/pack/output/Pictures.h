#pragma once

#include "bake/Bakery.h"

namespace vevizir::pack {

// One of the pictures that a file stands for, with its placeholders filled in.
struct Edition {
    std::string variant;
    std::string path; // from art/picture/
    std::string text;
};

// One edition for each of the file's variants, or the only one.
std::vector<Edition> editionsOf(const Library& library, const fs::path& file, const std::string& destination);

// Bakes art/picture/ into the folder, and removes from it the pictures that no source stands for any more.
void bakePictures(const fs::path& art, const std::vector<fs::path>& destinations, const fs::path& folder,
                  const Bakery& bakery);

} // namespace vevizir::pack
