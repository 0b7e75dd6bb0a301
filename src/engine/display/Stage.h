#pragma once

#include "engine/core/Current.h"
#include "engine/display/DrawList.h"
#include "engine/display/Input.h"
#include "engine/display/Sprite.h"

namespace vevizir::inline engine {

// The root of the display tree. Every bubbling pointer event ends here, also one that hit nothing.
class Stage final : public Sprite, public Current<Stage> {
public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 640;

    Stage();

    DrawList drawList() const;

    // From the back to the front.
    const std::shared_ptr<Sprite> applicationLayer = add<Sprite>();
    const std::shared_ptr<Sprite> popUpLayer = add<Sprite>();
    const std::shared_ptr<Sprite> deviceLayer = add<Sprite>(); // dialogs that belong to the device, not to the game

    Input input{*this};
    // In device pixels.
    int fullScreenWidth = 1920;
};

} // namespace vevizir::inline engine
