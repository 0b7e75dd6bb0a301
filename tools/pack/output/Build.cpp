/*
 * Builds the packages one after another and gathers their mistakes on the way. The built-in
 * catalogue comes first, because the destinations and the bonus game are packed on top of it. Its
 * package is the one that gets the fonts, and the pictures are baked last.
 */
#include "output/Build.h"

#include "output/Packer.h"
#include "output/Pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace vevizir::pack {
namespace {

// A destination begins with its palette. Until it has one, its folder may gather drawings and scores in peace.
std::vector<fs::path> destinationsOf(const fs::path& art) {
    std::vector<fs::path> folders;
    for (const auto& palette : filesUnder(art / "destination", ".css")) {
        const auto folder = palette.parent_path();
        // The palette must lie directly in destination/NAME. Style sheets deeper down or under
        // another name do not make a destination.
        if (palette == art / "destination" / folder.filename() / "palette.css" && folder.filename() != "template")
            folders.push_back(folder);
    }
    return folders;
}

} // namespace

void buildArt(const fs::path& artFolder, const fs::path& share, const Bakery& bakery) {
    const auto art = fs::canonical(artFolder);
    // A set, so that a mistake met in several packages is reported once.
    std::set<std::string> mistakes;
    const auto attempt = [&](const auto& work) {
        try {
            work();
        } catch (const Mistake& mistake) {
            for (const auto& line : split(mistake.what(), "\n")) mistakes.insert(line);
        }
    };

    // Stands outside `attempt`, since the later packages need this catalogue: a mistake here ends
    // the build.
    const Library builtinLibrary(art, {art / "builtin"});
    const Catalogue builtin(builtinLibrary, nullptr);
    attempt([&] {
        Packer packer(builtinLibrary, builtin, bakery);
        packer.addFonts();
        writeFile(share / "builtin.pkg", packer.pack());
    });

    const auto packOverBuiltin = [&](const std::vector<fs::path>& folders) {
        attempt([&] {
            const Library library(art, folders);
            const Catalogue catalogue(library, &builtin);
            // The first folder names the package, whatever others follow it.
            const auto name = folders.front().filename().string() + ".pkg";
            writeFile(share / "assets/packages" / name, Packer(library, catalogue, bakery).pack());
        });
    };
    const auto destinations = destinationsOf(art);
    for (const auto& folder : destinations) packOverBuiltin(Library::foldersOf(folder));
    if (fs::is_directory(art / "bonusgame")) packOverBuiltin({art / "bonusgame"});
    attempt([&] { bakePictures(art, destinations, share / "assets/pictures", bakery); });

    if (!mistakes.empty()) throw Mistake(fmt::to_string(fmt::join(mistakes, "\n")));
}

} // namespace vevizir::pack
