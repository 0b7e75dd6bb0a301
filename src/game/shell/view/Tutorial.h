#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

namespace vevizir::shell {

// The speech balloons that guide a first-timer, one a label.
class Tutorial final : public Clip {
public:
    static constexpr std::string_view LOBBY = "lobby";
    static constexpr std::string_view SPIN = "spin";
    static constexpr std::string_view MAX_BET = "max_bet";
    static constexpr std::string_view BOOSTERS = "boosters";
    static constexpr std::string_view COLLECTION = "collection";

    Tutorial() : Clip("Tutorial") {}

    void showBalloon(std::string_view label);
    void showLobbyTutorial(std::string_view text);

    TextField& balloonTxt = field("balloonTxt");
    Clip& backgroundMaskMc = part("backgroundMaskMc");

private:
    std::shared_ptr<Snapshot> _greeting; // while the lobby's balloon is up
};

// Shows and hides the balloons, over the whole application and never in the way of a tap. Until it is set up it ignores
// every request.
class TutorialLayer final : public Sprite {
public:
    TutorialLayer() { takesInput = childrenTakeInput = false; }

    void setupTutorial();
    void clear();

    // These stay until they are hidden.
    void showLobbyTutorial(std::string_view text);
    void showSpinTutorial() { show(Tutorial::SPIN); }

    // These go by themselves.
    void showMaxBetTutorial() { showFor(Tutorial::MAX_BET, 6500ms); }
    void showBoostersTutorial() { showFor(Tutorial::BOOSTERS, 6500ms); }
    void showCollectionTutorial() { showFor(Tutorial::COLLECTION, 5000ms); }

    void hideTutorial();

private:
    void show(std::string_view label);
    void showFor(std::string_view label, Millis duration);

    std::shared_ptr<Tutorial> _tutorial;
    Timer _tutorialTimer{*this};
};

} // namespace vevizir::shell
