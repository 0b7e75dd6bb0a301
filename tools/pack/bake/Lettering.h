#pragma once

#include "clip/TextField.h"

#include <cairo.h>

namespace vevizir::pack {

// Draws a field's first text much as the game will, for previews; a shadow is left unblurred.
void paintLettering(cairo_t* canvas, const TextField& field);

} // namespace vevizir::pack
