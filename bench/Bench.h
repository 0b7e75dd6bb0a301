#pragma once

#include "drive/Player.h"
#include "engine/display/Renderer.h"

// Figures on speed, memory and the odds, printed as `name value` lines. They are meant for a release build.
namespace vevizir::bench {

void measureMemory();
void measureStart();
void measureFrames();
void measureServer();

// What measureStart runs in a process of its own: from the launch to the login buttons.
void showLoginButtons();

void report(std::string_view name, double value);
double percentile(std::vector<double> values, double share);

// Real time that the work takes.
Millis timeOf(const Callback& work);

// A player whose every frame is drawn by the software renderer.
class WatchedPlayer : public drive::Player {
public:
    // On a temporary data folder, or on `dataFolder`.
    explicit WatchedPlayer(const std::filesystem::path& dataFolder = {});

    // Into the lobby, past the tutorials, with every destination open and coins to spare.
    void arriveSeasoned();
    // Spins, and waits until the fifth reel has stopped.
    void spin(server::Outcome outcome);

    Renderer renderer{Stage::WIDTH, Stage::HEIGHT};
    int framesDrawn = 0;
};

} // namespace vevizir::bench
