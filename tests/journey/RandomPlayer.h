#pragma once

#include "Traveller.h"
#include "engine/core/Random.h"

#include <deque>

namespace vevizir::journey {

// Does whatever a person, the network and the calendar can do to the game, in an order that follows from the seed.
class RandomPlayer final : public Traveller {
public:
    RandomPlayer(std::uint64_t seed, Login login);

    // Throws a Failure at the first thing that is wrong.
    void play(int actions);
    // The last actions, each with the requests and events that followed it.
    std::string lastActions();

private:
    struct Action;
    static const Action ACTIONS[];

    // Input
    void tapControl();
    void tapTwice();
    void tapAnywhere();
    void holdControl();
    void dragControl();
    void hoverAndWheel();
    void typeSomething();
    void spin();

    // Time, the network and the device
    void pause();
    void changeLatency();
    void goOffline();
    void idle();
    void switchWindows();
    void drawFrame();
    void relaunch();

    void restAndCheck();
    void rigSpin();
    void changePlayerOnServer();
    void readJournal();
    void note(std::string action);

    std::string nameAt(Point point) { return drive::describe(game().stage.input.targetAt(point)); }
    // The middle of one; any point when there is none.
    Point pointOnControl();
    Point randomPoint();
    bool oneIn(int count) { return _chance.below(count) == 0; }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[_chance.below(static_cast<int>(choices.size()))];
    }

    Random _chance;
    Login _login;
    int _lastLevel; // of the world that the local server plays, where raising the level stops
    int _actionsDone = 0;
    std::deque<std::string> _lastActions;

    // Since the launch
    bool _wasReady = false;
    bool _answerWasLost = false;
};

} // namespace vevizir::journey
