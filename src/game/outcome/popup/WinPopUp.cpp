#include "game/outcome/popup/WinPopUp.h"

#include "engine/display/Bitmap.h"
#include "engine/display/Stage.h"
#include "engine/tween/Tween.h"

namespace vevizir::outcome {

// The dimming is a plain fill and not part of the clips: as a picture it would cost more than all the rest of them.
WinPopUp::WinPopUp() {
    constexpr Colour NIGHT = Colour::rgb(0x060D20, 0.84);
    const auto dimming = add<Shape>(Rect{0, 0, Stage::WIDTH, Stage::HEIGHT}, NIGHT);
    tween(*this, *dimming, 250ms).alpha(0).reversed();
}

} // namespace vevizir::outcome
