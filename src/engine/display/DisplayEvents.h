#pragma once

#include "engine/core/Event.h"

namespace vevizir::inline engine {

class DisplayObject;

struct DisplayEvent : EventClass<"DisplayEvent"> {
    // Raised on the object and then on each of its descendants.
    static constexpr Type ADDED_TO_STAGE{"display_added_to_stage"};
    static constexpr Type REMOVED_FROM_STAGE{"display_removed_from_stage"};
    // Raised once on a Group, after its own handler.
    static constexpr Type CREATION_COMPLETE{"display_creation_complete"};
    // Raised on a clip whose timeline has played up to a stop action.
    static constexpr Type TIMELINE_STOPPED{"display_timeline_stopped"};
};

// Mouse and touch alike. All but OVER and OUT bubble from `target` up to the stage.
struct PointerEvent : EventClass<"PointerEvent"> {
    static constexpr Type PRESS{"pointer_press"};
    static constexpr Type RELEASE{"pointer_release"};
    // On the pressed object and those of its ancestors that the pointer is no longer over.
    static constexpr Type RELEASE_OUTSIDE{"pointer_release_outside"};
    // On the innermost object that holds both the press and the release.
    static constexpr Type CLICK{"pointer_click"};
    static constexpr Type MOVE{"pointer_move"};
    // Once for each object that the pointer comes over or leaves, its descendants included.
    static constexpr Type OVER{"pointer_over"};
    static constexpr Type OUT{"pointer_out"};
    static constexpr Type WHEEL{"pointer_wheel"};
    // Once a press, when it has been dragged some way sideways.
    static constexpr Type SWIPE{"pointer_swipe"};

    static constexpr Key<DisplayObject*> target{"target"};
    // WHEEL: pixels to scroll, positive upward. SWIPE: pixels dragged so far, positive to the right.
    static constexpr Key<double> delta{"delta"};
};

enum class KeyCode { other, enter, backspace, escape };

// Raised on the text field that has the focus; KEY_DOWN also on the stage, and KEY_UP only there.
struct InputEvent : EventClass<"InputEvent"> {
    static constexpr Type FOCUS_IN{"input_focus_in"};
    static constexpr Type FOCUS_OUT{"input_focus_out"};
    static constexpr Type CHANGE{"input_change"};
    static constexpr Type KEY_DOWN{"input_key_down"};
    static constexpr Type KEY_UP{"input_key_up"};

    static constexpr Key<KeyCode> keyCode{"keyCode"};
};

// Raised on the stage.
struct StageEvent : EventClass<"StageEvent"> {
    // The window has gained or lost the focus.
    static constexpr Type ACTIVATE{"stage_activate"};
    static constexpr Type DEACTIVATE{"stage_deactivate"};
    // Any `object` has entered or left the stage, and has had its own notice.
    static constexpr Type OBJECT_ADDED{"stage_object_added"};
    static constexpr Type OBJECT_REMOVED{"stage_object_removed"};

    static constexpr Key<DisplayObject*> object{"object"};
};

} // namespace vevizir::inline engine
