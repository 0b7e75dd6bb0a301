/*
 * Shows one balloon at a time by playing the clip from its label. The layer owns the clip, passes
 * requests on while there is one, and hides timed balloons by its timer.
 */
#include "game/shell/view/Tutorial.h"

#include "game/kit/FilterApplicator.h"

namespace vevizir::shell {

void Tutorial::showBalloon(std::string_view label) {
    // The greeting belongs to the lobby's balloon alone, so any balloon shown next removes it
    // first.
    if (const auto greeting = std::exchange(_greeting, nullptr)) greeting->removeFromParent();
    visible = true;
    playFrom(label);
}

void Tutorial::showLobbyTutorial(std::string_view text) {
    // Must come before the new greeting is made, since it removes the one that is held.
    showBalloon(LOBBY);
    balloonTxt.setText(text);
    _greeting = FilterApplicator::applyTextFilter(balloonTxt);
}

void TutorialLayer::setupTutorial() {
    clear();
    _tutorial = add<Tutorial>();
    hideTutorial();
}

void TutorialLayer::clear() {
    // A timer left running from an earlier balloon could otherwise hide one of the next tutorial.
    _tutorialTimer.stop();
    _tutorial = nullptr;
    removeAllChildren();
}

void TutorialLayer::showLobbyTutorial(std::string_view text) {
    if (_tutorial) _tutorial->showLobbyTutorial(text);
}

void TutorialLayer::hideTutorial() {
    if (_tutorial) _tutorial->visible = false;
}

void TutorialLayer::show(std::string_view label) {
    if (_tutorial) _tutorial->showBalloon(label);
}

void TutorialLayer::showFor(std::string_view label, Millis duration) {
    show(label);
    _tutorialTimer.start(duration, [this] { hideTutorial(); });
}

} // namespace vevizir::shell
