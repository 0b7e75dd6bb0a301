#pragma once

#include "Support.h"
#include "svg/Css.h"

#include <memory>
#include <mutex>
#include <optional>

namespace vevizir::pack {

// One SVG file, with its styles inlined and its repeats written out.
struct Source {
    fs::path file;
    pugi::xml_document document;
    std::map<std::string, Element> elementsById;
    Variables defaults;   // declared on its root
    Variables ownPalette; // the palette beside a file that is borrowed from another package
};

// The sources as one package sees them: its folders laid over each other, its palette and the rest of art/.
// Safe to use from several threads.
class Library {
public:
    // A file in an earlier folder wins over its namesake in a later one.
    Library(fs::path art, std::vector<fs::path> folders);

    // A destination's folder and the templates under it.
    static std::vector<fs::path> foldersOf(const fs::path& destination);

    const fs::path& art() const { return _art; }
    const Variables& palette() const { return _palette; }

    // The package's files with a capital first letter, which are its classes.
    std::vector<fs::path> classFiles(std::string_view extension) const;

    // The file that `reference` means when written in the file `from`.
    std::optional<fs::path> find(const std::string& reference, const fs::path& from) const;

    const Source& source(const fs::path& file) const;

    // Reads `text` as though it stood in `file`.
    std::unique_ptr<Source> parse(const fs::path& file, const std::string& text) const;

    // The short form of a path, for messages.
    std::string nameOf(const fs::path& file) const;

private:
    fs::path _art;
    std::vector<fs::path> _folders;
    Variables _palette;
    mutable std::mutex _mutex;
    mutable std::map<fs::path, std::unique_ptr<Source>> _sources;
};

bool isClassFile(const fs::path& file);

} // namespace vevizir::pack
