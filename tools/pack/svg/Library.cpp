/*
 * Finds SVG files across layered folders and prepares them for drawing. find() turns a reference
 * into a path, and source() parses that file on first request and keeps it as long as the Library
 * lives. The cache is the only state that changes after construction, and the mutex guards it.
 */
#include "svg/Library.h"

#include "svg/PayLines.h"

#include <fmt/format.h>

#include <algorithm>

namespace vevizir::pack {
namespace {

Variables paletteOf(const fs::path& folder) {
    const auto file = folder / "palette.css";
    return fs::exists(file) ? at(file.string(), [&] { return readPalette(readFile(file)); }) : Variables{};
}

// Has to run on the freshly parsed tree, while offsets still match the text. Newlines are counted
// from the previous element on, which relies on elementsOf() returning document order.
void noteOrigins(Element root, const std::string& fileName, const std::string& text) {
    auto counted = text.begin();
    long line = 1;
    for (Element element : elementsOf(root)) {
        const auto start = text.begin() + element.offset_debug();
        line += std::count(counted, start, '\n');
        counted = start;
        setAttribute(element, ORIGIN, fmt::format("{}:{}", fileName, line));
        element.attribute("xlink:href").set_name("href");
    }
}

} // namespace

bool isClassFile(const fs::path& file) {
    return std::isupper(static_cast<unsigned char>(file.filename().string()[0]));
}

Library::Library(fs::path art, std::vector<fs::path> folders) : _art(std::move(art)), _folders(std::move(folders)) {
    // merge() keeps names already present, so an earlier folder's palette wins, as its files do.
    for (const auto& folder : _folders) _palette.merge(paletteOf(folder));
}

std::vector<fs::path> Library::foldersOf(const fs::path& destination) {
    return {destination, destination.parent_path() / "template"};
}

std::vector<fs::path> Library::classFiles(std::string_view extension) const {
    std::map<fs::path, fs::path> winners;
    for (const auto& folder : _folders)
        for (const auto& file : filesUnder(folder, extension))
            if (isClassFile(file)) winners.emplace(file.lexically_relative(folder), file);
    std::vector<fs::path> files;
    for (const auto& [name, file] : winners) files.push_back(file);
    return files;
}

std::optional<fs::path> Library::find(const std::string& reference, const fs::path& from) const {
    const auto plain =
        (reference.starts_with('/') ? _art / reference.substr(1) : from.parent_path() / reference).lexically_normal();
    std::vector<fs::path> candidates;
    // A path inside one folder is tried at the same place in all of them, in order. A template
    // that names its neighbour "Coin.svg" thus gets the destination's Coin.svg if there is one.
    for (const auto& home : _folders)
        if (isInside(plain, home))
            for (const auto& folder : _folders) candidates.push_back(folder / plain.lexically_relative(home));
    candidates.push_back(plain);
    // A picture lies outside the destination that it is baked for, yet names that destination's drawings bare.
    if (!reference.starts_with('/'))
        for (const auto& folder : _folders) candidates.push_back((folder / reference).lexically_normal());

    for (const auto& candidate : candidates)
        if (fs::is_regular_file(candidate)) return candidate;
    return std::nullopt;
}

const Source& Library::source(const fs::path& file) const {
    // Held during parsing too, so two threads never parse one file twice. parse() must not call
    // source(), which would lock again.
    const std::scoped_lock lock(_mutex);
    auto& source = _sources[file];
    // If parsing throws, the slot stays empty and the next call tries again.
    if (!source) source = parse(file, readFile(file));
    return *source;
}

std::unique_ptr<Source> Library::parse(const fs::path& file, const std::string& text) const {
    auto source = std::make_unique<Source>();
    source->file = file;
    // Blanks between two <tspan>s are part of the lettering.
    const auto result = source->document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto end = text.begin() + std::min(result.offset, std::ssize(text));
        throw Mistake(fmt::format("{}:{}", nameOf(file), 1 + std::count(text.begin(), end, '\n')),
                      result.description());
    }

    const Element root = source->document.document_element();
    noteOrigins(root, nameOf(file), text);
    at(nameOf(file), [&] {
        // Repeats come before styles, so that rules meet class names with their placeholders
        // filled in.
        repeatPayLines(root, _art.parent_path() / "world/paylines.json");
        inlineStyles(root);
    });
    source->defaults = takeVariables(root);
    // Indexed last, since repeating replaces elements. Of duplicate ids the first one counts.
    for (const Element element : elementsOf(root))
        if (const auto id = element.attribute("id")) source->elementsById.emplace(id.value(), element);
    if (std::ranges::none_of(_folders, [&](const fs::path& folder) { return isInside(file, folder); }))
        source->ownPalette = paletteOf(file.parent_path());
    return source;
}

std::string Library::nameOf(const fs::path& file) const {
    return (isInside(file, _art) ? file.lexically_relative(_art.parent_path()) : file).string();
}

} // namespace vevizir::pack
