#pragma once

#include "engine/display/DisplayObject.h"

namespace vevizir::inline engine {

enum class Modality {
    modal, // over a clear backdrop of its own, which takes all input from what lies beneath
    modeless
};

// The pop-up layer: in front of the application and outside its tree. A new pop-up goes on top, at its own position.
class PopUpLayer {
public:
    static void addPopUp(std::shared_ptr<DisplayObject> popUp, Modality modality = Modality::modal);
    // With its backdrop. Harmless for what is not shown.
    static void removePopUp(DisplayObject& popUp);
    static void removeAll();

    static void bringToFront(DisplayObject& popUp);
    // By its present size.
    static void centerPopUp(DisplayObject& popUp);

    // From the back to the front.
    static std::vector<std::shared_ptr<DisplayObject>> popUps();
};

} // namespace vevizir::inline engine
