#pragma once

#include "game/model/game/Settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vevizir::app {

struct Options {
    Settings settings;
    std::filesystem::path dataFolder; // empty when none was named
    bool fullscreen = false;
    bool verbose = false;
    double silenceLimit = 60; // seconds until a silent or crawling connection has failed

    // The driver's.
    std::optional<std::uint64_t> seed;
    double scale = 1;     // of its screenshots
    bool audible = false; // through the sound device, as the game plays; silent otherwise
};

enum class Program { game, driver };

// Reads the command line and the settings file. Nothing when it has printed the help or the version instead; throws
// with a one-line message when it cannot make sense of them.
std::optional<Options> parseOptions(Program program, int argc, const char* const* argv);

// $XDG_DATA_HOME/vevizir.
std::filesystem::path defaultDataFolder();
// The packages and the world, found from the program's own place.
std::filesystem::path shareFolder();

} // namespace vevizir::app
