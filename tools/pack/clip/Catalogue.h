#pragma once

#include "clip/Clip.h"

namespace vevizir::pack {

// The clips of one package, each read when first asked for, and through them those of the built-in package.
// Safe to use from several threads.
class Catalogue {
public:
    Catalogue(const Library& library, const Catalogue* builtin);

    const std::vector<fs::path>& files() const { return _files; }
    const Clip& clip(const fs::path& file) const;

    // The clip that a part's data-clip names.
    const Clip& clipOf(const Part& part) const;

    // Refuses a clip that holds itself, or names a clip, part or label that does not exist.
    void check(const Clip& clip) const;

private:
    const Clip* find(const std::string& name) const;
    const Part* findPart(const Part& parent, const std::string& name) const;
    void checkNesting(const Clip& clip, int depth) const;
    void checkAction(const Part& owner, const Action& action) const;

    const Library& _library;
    const Catalogue* _builtin;
    std::vector<fs::path> _files;
    mutable std::mutex _mutex;
    mutable std::map<fs::path, Clip> _clips;
};

} // namespace vevizir::pack
