#include "app/Game.h"
#include "app/Report.h"
#include "engine/core/Log.h"
#include "engine/display/Window.h"
#include "engine/storage/Files.h"
#include "server/storage/Disk.h"

#include <csignal>

using namespace vevizir;

namespace {
// Until the window runs, a failure means that the game cannot start.
app::Phase phase = app::Phase::start;
} // namespace

int main(int argc, char** argv) try {
    std::optional<app::Options> options = app::parseOptions(app::Program::game, argc, argv);
    if (!options) return EXIT_SUCCESS;
    if (options->dataFolder.empty()) options->dataFolder = app::defaultDataFolder();

    // A peer that hangs up is an error of that one write.
    std::signal(SIGPIPE, SIG_IGN);

    setVerbose(options->verbose);
    // Before the window, so that a game that cannot start opens none.
    Disk disk;
    const server::Disk databaseDisk;
    app::Shared shared;
    app::Game game(*options, Mixer::Output::device, {.game = disk, .store = disk, .server = databaseDisk}, shared);
    Window window("Vevizir", options->fullscreen);
    if (auto icon = readFile(app::shareFolder() / "assets/pictures/logo/icon.png")) {
        window.setIcon(*Image::fromFile(std::move(*icon)));
    }
    game.stage.fullScreenWidth = window.screenWidth();
    game.launch();
    phase = app::Phase::play;
    window.run(game.loop, game.stage);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    app::reportFailure(failure.what(), phase);
    return EXIT_FAILURE;
}
