#pragma once

#include "bake/Bakery.h"
#include "output/Manifest.h"

namespace vevizir::pack {

// Puts one package together.
class Packer {
public:
    Packer(const Library& library, const Catalogue& catalogue, const Bakery& bakery);

    void addFonts();

    // Reads and bakes every clip and score of the library, and returns the package's bytes.
    std::string pack();

private:
    void readClasses();
    void claimClassName(const std::string& className, const fs::path& file);
    void addPicture(const std::vector<const Part*>& equalParts);
    void addSound(const Score& score);
    std::string store(std::string_view folder, std::string bytes, std::string_view extension);

    const Library& _library;
    const Catalogue& _catalogue;
    const Bakery& _bakery;
    std::mutex _mutex;
    std::map<std::string, fs::path> _filesByClass;
    std::vector<Score> _scores;
    Manifest _manifest;
    std::map<std::string, std::string> _archive;
};

} // namespace vevizir::pack
