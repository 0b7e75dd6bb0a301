#pragma once

#include "game/kit/VTButton.h"

namespace vevizir::inline kit {

// The arrow that leads back: 44 x 48, or any part with the four button labels. It starts enabled. Taps reach its owner
// also while it is disabled, so the owner asks `enable()`.
class BackButton : public HoverButton {
public:
    explicit BackButton(ClipClass clipClass = ApplicationDomain::get()->clip("BackButton"))
        : HoverButton(std::move(clipClass)) {
        BackButton::setEnable(true);
    }

    void setEnable(bool enable) override {
        handCursor = enable;
        HoverButton::setEnable(enable);
    }
};

// The same, pointing on.
class ForwardButton final : public BackButton {
public:
    explicit ForwardButton(ClipClass clipClass = ApplicationDomain::get()->clip("ForwardButton"))
        : BackButton(std::move(clipClass)) {}
};

} // namespace vevizir::inline kit
