#pragma once

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

namespace vevizir::inline kit {

// Says that a request is under way, and then how it ended. Placed at (0, 0) it dims the whole stage and takes every
// tap. It starts hidden.
class ProcessNotifier final : public Clip {
public:
    ProcessNotifier();

    // Fades in.
    void show(std::string_view text);
    // With `fade` the text stays for `pause` and then fades out; without, it is gone at once.
    void hide(std::string_view text, bool fade = true, Callback onHidden = {}, Millis pause = 1.5s);
    // From now on it neither dims the stage nor takes the taps beside its box, so the screen beneath stays in use.
    void keepToBox();

    TextField& processStatusTxt = field("processStatusTxt");
    Clip& backgroundMc = part("backgroundMc");

private:
    Clip& _spinner = part("spinnerMc");
    Clip& _box = part("boxMc");
};

} // namespace vevizir::inline kit
