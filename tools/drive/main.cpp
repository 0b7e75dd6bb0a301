/*
 * Launches the game with the options from the command line, runs the script on standard input
 * against it and ends with a failure status and a message if anything throws.
 */
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/core/Log.h"

#include <iostream>

using namespace vevizir;

int main(int argc, char** argv) try {
    const std::optional<app::Options> options = app::parseOptions(app::Program::driver, argc, argv);
    if (!options) return EXIT_SUCCESS;

    setVerbose(options->verbose);
    drive::Driver driver(*options);
    driver.launch();
    drive::runScript(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "vevizir-drive: {}\n", failure.what());
    return EXIT_FAILURE;
}
