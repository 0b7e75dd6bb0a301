#pragma once

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

// The clips that ask the player to wait. None takes input.
namespace vevizir::inline kit {

// A progress bar with its percentage. Frames 1 to 101 picture the progress.
class LoaderWidget : public Clip {
public:
    explicit LoaderWidget(std::string_view className);

    double currentLoadPercentage() const { return _currentLoadPercentage; }
    void setPercentage(double percentage);
    // Moves there at an even pace, in place of any earlier move.
    void advanceTo(double percentage);
    // Lets the full bar be seen for a moment first.
    void fadeOut(Callback onFaded);

    TextField& loadPercentageTxt = field("loadPercentageTxt");
    Clip& loaderBar = part("loaderBar");

private:
    void updateLoadPercentageAmount();

    double _currentLoadPercentage = 0;
};

class BonusGameLoaderWidget final : public LoaderWidget {
public:
    BonusGameLoaderWidget() : LoaderWidget("BonusGameLoaderWidget") {}
};

// An aeroplane that circles a globe, 80 across and centred on the origin.
class SpinLoader final : public Clip {
public:
    SpinLoader() : Clip("SpinLoader") { takesInput = childrenTakeInput = false; }
};

} // namespace vevizir::inline kit
