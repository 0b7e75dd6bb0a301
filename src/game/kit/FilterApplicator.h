#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"

namespace vevizir::inline kit {

struct FilterApplicator {
    // Hides an object, as a rule a text field with a glow or shadow, and puts a still picture of it in front of its
    // siblings. The picture does not follow later changes. Fails for an object without a parent.
    static std::shared_ptr<Snapshot> applyTextFilter(DisplayObject& object);
};

// A text field that is shown as its picture, taken anew with every text.
class FilteredText {
public:
    explicit FilteredText(TextField& field) : field(field) {}

    void setText(std::string_view text);
    void setHtmlText(std::string_view html);
    // Replaces the picture by one of the field as it is now.
    void refresh();
    // Shows the live field again, for a count-up.
    void showLive();

    TextField& field;
    std::shared_ptr<Snapshot> picture; // null while the live field shows
};

} // namespace vevizir::inline kit
