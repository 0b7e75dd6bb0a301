#pragma once

#include "engine/display/Image.h"

// PNG and JPEG. Everything here fails for bytes that are neither, are damaged, or claim more than Image::MAX_SIDE.
namespace vevizir::inline engine::codec {

struct Header {
    int width = 0;
    int height = 0;
    double density = 1; // pixels to a stage pixel
};

// Without decoding, so that a small file cannot claim gigabytes.
Header readHeader(std::string_view bytes);

// A JPEG comes at half its size when that is no smaller than what is wanted, which costs a fraction of the time.
Pixels decode(std::string_view bytes, int wantedWidth, int wantedHeight);

} // namespace vevizir::inline engine::codec
