#pragma once

#include "engine/display/Clip.h"

namespace vevizir::inline kit {

// A clickable clip, of a destination's package or of the game's own. It never reports clicks itself: its owner listens
// for PointerEvent::CLICK, which also arrives while the button shows that it is disabled.
class IGameButton : public Clip {
public:
    explicit IGameButton(ClipClass clipClass);

    bool enable() const { return _isEnable; }
    virtual void setEnable(bool enable) = 0;

    // The text of the part `labelTxt`. A button whose wording is drawn has none, and ignores a new one.
    virtual std::string label() const;
    virtual void setLabel(std::string_view label);

protected:
    static constexpr std::string_view ENABLE = "enable";
    static constexpr std::string_view DISABLE = "disable";

    bool _isEnable = true;
};

// A button whose frames show its states. It shows its first frame, and no press, until it is first enabled.
// Any part with the labels "enable", "disable" and "down" can be one: `bind<VTButton>("playBtn")`.
class VTButton : public IGameButton {
public:
    using IGameButton::IGameButton;
    explicit VTButton(std::string_view className) : IGameButton(ApplicationDomain::get()->clip(className)) {}

    void setEnable(bool enable) override;
    virtual void destroy() { removeEventListeners(); }

protected:
    static constexpr std::string_view OVER = "over";
    static constexpr std::string_view DOWN = "down";

    virtual void onMouseDownEvent() { stopAt(DOWN); }
    virtual void onMouseUp() { stopAt(ENABLE); }
    virtual void onMouseOver() {}
    virtual void onMouseOut() { stopAt(ENABLE); }

    // For press and release. The button's own: those of its owner stay.
    virtual void addEventListeners();
    virtual void removeEventListeners();

    // Owns the listeners that the button has on itself.
    Owner _feedback;
};

// A button that also lights up under the mouse, and comes back up when the pointer slides off it.
class HoverButton : public VTButton {
public:
    using VTButton::VTButton;

protected:
    void onMouseOver() override { stopAt(OVER); }
    void addEventListeners() override;
};

} // namespace vevizir::inline kit
