/*
 * Turns the SVG sources under art/picture into PNG files. Each source is first expanded into
 * editions, by destination, title and variant, and each edition is parsed into a drawing that the
 * album keeps under its output path. Only when the album is complete does it clear out old
 * pictures and bake the new ones, because it deletes each PNG that it has no drawing for.
 */
#include "output/Pictures.h"

namespace vevizir::pack {
namespace {

// "Rio de Janeiro" becomes "rio_de_janeiro".
std::string titleInPaths(const Library& library) {
    const auto found = library.palette().find("--title");
    auto title = found == library.palette().end() ? "" : replaced(found->second, " ", "_");
    // std::tolower is undefined for negative values, which a plain char may hold for letters
    // beyond ASCII.
    for (char& letter : title) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return title;
}

// A {variant} doesn't count here: variants come from the source itself and need no destination.
bool isForEachDestination(const fs::path& file) {
    const auto path = file.string();
    return path.find("{destination}") != path.npos || path.find("{title}") != path.npos;
}

// Gathers what each picture is to show before any is baked, so that the bakes can share the threads evenly.
class Album {
public:
    void add(const Library& library, const fs::path& file, const std::string& destination) {
        for (const auto& edition : editionsOf(library, file, destination)) {
            // Only the first child of the root is kept. It is moved out before the temporary that
            // holds it dies at the end of the statement.
            auto drawing = std::move(readFlat(library, *library.parse(file, edition.text)).root.children.front());
            const std::scoped_lock lock(_mutex);
            // Two editions may not share an output path. A source "{destination}.svg" for the
            // destination "rio" collides with a plain "rio.svg", and so do two variants of a file
            // whose path lacks {variant}.
            if (!_drawings.emplace(fs::path(edition.path).replace_extension(".png"), std::move(drawing)).second)
                throw Mistake(library.nameOf(file), "another source already gives " + edition.path);
        }
    }

    // A destination that lacks one of the drawings goes without the picture, but some destination must have them.
    void addForEach(const std::map<std::string, Library>& destinations, const fs::path& file) {
        size_t lacking = 0;
        for (const auto& [name, library] : destinations) {
            try {
                add(library, file, name);
            } catch (const MissingFile&) {
                // With three destinations, the first two misses are passed over and the third is
                // thrown on. Other kinds of exception leave at once.
                if (++lacking == destinations.size()) throw;
            }
        }
    }

    void bakeInto(const fs::path& folder, const Bakery& bakery) const {
        // The album's keys are relative to the folder, so the files found are made relative before
        // the comparison.
        for (const auto& file : filesUnder(folder, ".png"))
            if (!_drawings.contains(file.lexically_relative(folder))) fs::remove(file);
        std::vector<std::function<void()>> bakes;
        for (const auto& entry : _drawings)
            bakes.emplace_back([&] {
                const Part& drawing = entry.second;
                writeFile(folder / entry.first, at(drawing.place, [&] { return bakery.picture(*drawing.layer); }));
            });
        bakery.runAll(bakes);
    }

private:
    std::mutex _mutex;
    std::map<fs::path, Part> _drawings;
};

} // namespace

std::vector<Edition> editionsOf(const Library& library, const fs::path& file, const std::string& destination) {
    const auto forDestination = [&](const std::string& text) {
        return replaced(replaced(text, "{destination}", destination), "{title}", titleInPaths(library));
    };
    const auto path = forDestination(file.lexically_relative(library.art() / "picture").string());
    const auto text = forDestination(readFile(file));

    std::vector<Edition> editions;
    // The variants are listed in the source's root element, so the text is parsed once here while
    // {variant} still stands in it.
    const auto source = library.parse(file, text);
    for (const auto& variant : split(source->document.document_element().attribute("data-variants").value()))
        editions.push_back({variant, replaced(path, "{variant}", variant), replaced(text, "{variant}", variant)});
    // Without variants the file is its own single edition, and a {variant} in it stays as written.
    if (editions.empty()) editions.push_back({"", path, text});
    return editions;
}

void bakePictures(const fs::path& art, const std::vector<fs::path>& destinations, const fs::path& folder,
                  const Bakery& bakery) {
    const Library plain(art, {art / "picture"});
    std::map<std::string, Library> overlays;
    // The last part of the folder's path is the name that replaces {destination}. Of two folders
    // with the same name, only the first is used.
    for (const auto& destination : destinations)
        overlays.try_emplace(destination.filename().string(), art, Library::foldersOf(destination));

    Album album;
    std::vector<std::function<void()>> reads;
    for (const auto& file : filesUnder(art / "picture", ".svg")) {
        // A leading underscore keeps a file from being baked as a picture of its own.
        if (file.filename().string().starts_with('_')) continue;
        if (isForEachDestination(file)) reads.emplace_back([&, file] { album.addForEach(overlays, file); });
        else reads.emplace_back([&, file] { album.add(plain, file, ""); });
    }
    bakery.runAll(reads);
    album.bakeInto(folder, bakery);
}

} // namespace vevizir::pack
