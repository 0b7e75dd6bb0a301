/*
 * Finds clips by file or by name, reads each when it is first needed, and checks that the
 * references between them lead somewhere. Everything goes through clip(), which alone touches the
 * shared map and its mutex. Names that this package lacks are passed on to the built-in catalogue.
 * check() has to test the nesting first, because findPart() follows clips into clips and might
 * never return from one that holds itself.
 */
#include "clip/Catalogue.h"

#include <fmt/format.h>

namespace vevizir::pack {
namespace {

constexpr int MAX_NESTING = 16;

} // namespace

// Keeps a reference and a pointer, so both the library and the built-in catalogue must outlive
// this one.
Catalogue::Catalogue(const Library& library, const Catalogue* builtin)
    : _library(library), _builtin(builtin), _files(library.classFiles(".svg")) {}

const Clip& Catalogue::clip(const fs::path& file) const {
    std::unique_lock lock(_mutex);
    if (const auto known = _clips.find(file); known != _clips.end()) return known->second;
    // Reading happens unlocked so that other threads can go on with other clips.
    lock.unlock();
    auto read = readClip(_library, _library.source(file));
    lock.lock();
    // Two threads may have read the same file; the first to arrive is kept and the other result
    // dropped. Map entries do not move and none is removed, so the reference stays valid.
    return _clips.try_emplace(file, std::move(read)).first->second;
}

const Clip* Catalogue::find(const std::string& name) const {
    const fs::path* namesake = nullptr;
    for (const auto& file : _files) {
        if (file.stem() != name) continue;
        // A file that has the name as both stem and class is taken at once; one that shares only
        // the stem is kept as second choice.
        if (clip(file).className == name) return &clip(file);
        if (namesake) throw Mistake(fmt::format("two files are called {}.svg: name the class", name));
        namesake = &file;
    }
    if (namesake) return &clip(*namesake);
    // Last come classes declared in files of another name. Looking at the root's attribute avoids
    // reading all those clips.
    for (const auto& file : _files)
        if (_library.source(file).document.document_element().attribute("data-class").value() == name)
            return &clip(file);
    return _builtin ? _builtin->find(name) : nullptr;
}

const Clip& Catalogue::clipOf(const Part& part) const {
    // Passes a pointer through at(), whose `auto` result would turn a reference into a copy of the
    // clip.
    return *at(part.place, [&] {
        const Clip* found = find(part.clip);
        if (!found) throw Mistake(fmt::format("unknown clip \"{}\"", part.clip));
        return found;
    });
}

void Catalogue::check(const Clip& clip) const {
    checkNesting(clip, 0);
    forEachPart(clip.root, [&](const Part& part) {
        if (!part.timeline) return;
        for (const auto& action : part.timeline->actions) at(part.place, [&] { checkAction(part, action); });
    });
}

void Catalogue::checkNesting(const Clip& clip, int depth) const {
    forEachPart(clip.root, [&](const Part& part) {
        if (part.clip.empty()) return;
        // Depth stands in for a search for loops, so a long honest chain is refused as well: 16
        // references in a row pass, the 17th does not.
        if (depth == MAX_NESTING) throw Mistake(part.place, "this clip holds itself");
        checkNesting(clipOf(part), depth + 1);
    });
}

const Part* Catalogue::findPart(const Part& parent, const std::string& name) const {
    // A part that shows a clip has no children of its own, so the search goes on in that clip's.
    const auto& children = parent.clip.empty() ? parent.children : clipOf(parent).root.children;
    for (const auto& child : children)
        if (child.name == name) return &child;
    // Direct children were all tried above, so a near part wins over a deeper one of the same
    // name.
    for (const auto& child : children)
        if (const Part* found = findPart(child, name)) return found;
    return nullptr;
}

void Catalogue::checkAction(const Part& owner, const Action& action) const {
    // An action without a part has nothing to look up.
    if (action.part.empty()) return;
    const Part* part = findPart(owner, action.part);
    if (!part) throw Mistake(fmt::format("unknown part \"{}\" in an action", action.part));
    if (action.verb != "play") return;
    const auto& timeline = part->clip.empty() ? part->timeline : clipOf(*part).root.timeline;
    if (!timeline) throw Mistake(fmt::format("the part \"{}\" has no timeline to play", action.part));
    // An empty label is allowed and skips this test.
    if (!action.label.empty() && !timeline->labels.contains(action.label))
        throw Mistake(fmt::format("unknown label \"{}\" of the part \"{}\"", action.label, action.part));
}

} // namespace vevizir::pack
