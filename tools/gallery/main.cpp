/*
 * Plays each topic with a Photographer of its own, so none inherits another's state. One that
 * throws is reported, the rest still run, and the exit status tells of it.
 */
#include "Photographer.h"

#include "engine/core/Text.h"

using namespace vevizir;

int main(int argc, char** argv) {
    const double scale = argc > 2 ? textToNumber(argv[2]) : 1;
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (argc < 2 || argc > 3 || !(scale >= 0.25 && scale <= 4)) {
        fmt::print(stderr, "usage: vevizir-gallery FOLDER [SCALE]\n");
        return EXIT_FAILURE;
    }

    int status = EXIT_SUCCESS;
    for (const auto& [name, play] : gallery::topics()) {
        try {
            std::filesystem::create_directories(argv[1]);
            gallery::Photographer photographer(argv[1], std::string(name), scale);
            play(photographer);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "vevizir-gallery: {}: {}\n", name, failure.what());
            status = EXIT_FAILURE;
        }
    }
    return status;
}
