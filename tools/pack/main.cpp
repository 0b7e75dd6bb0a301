/*
 * Runs one of two commands: building the packages of an art folder, or drawing one SVG as a PNG.
 * Failures reach main as exceptions, which it prints to stderr before it returns 1. Arguments that
 * fit neither command print the usage in the same way.
 */
#include "Preview.h"
#include "bake/Encode.h"
#include "output/Build.h"

#include <cstdio>

using namespace vevizir::pack;

namespace {

constexpr const char* USAGE =
    "usage: vevizir-pack build ART_FOLDER SHARE_FOLDER\n"
    "       vevizir-pack preview FILE.svg OUT.png [--frame N|LABEL] [--over DESTINATION_FOLDER] [--variant NAME]";

void runPreview(const std::vector<std::string>& arguments) {
    PreviewRequest request{.file = arguments[1]};
    // main lets in an odd number of arguments, so an option found here has its value behind it.
    for (size_t index = 3; index < arguments.size(); index += 2) {
        const auto& option = arguments[index];
        const auto& value = arguments[index + 1];
        if (option == "--frame") request.frame = value;
        else if (option == "--over") request.over = value;
        else if (option == "--variant") request.variant = value;
        else throw Mistake(USAGE);
    }
    writeFile(arguments[2], encodePng(preview(request)));
}

} // namespace

int main(int count, char** values) try {
    const std::vector<std::string> arguments(values + 1, values + count);
    if (arguments.size() >= 3 && arguments.size() % 2 == 1 && arguments[0] == "preview") runPreview(arguments);
    else if (arguments.size() == 3 && arguments[0] == "build") buildArt(arguments[1], arguments[2], Bakery::ofUser());
    else throw Mistake(USAGE);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
