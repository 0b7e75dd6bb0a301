#pragma once

#include "support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vevizir {

// A small project for the packer: sources go under art/, results come under share/.
class ArtFolder {
public:
    ArtFolder() { write("../world/paylines.json", R"(["22222", "32123"])"); }

    std::filesystem::path art() const { return _folder.path() / "art"; }
    std::filesystem::path share() const { return _folder.path() / "share"; }
    std::filesystem::path cache() const { return _folder.path() / "cache"; }

    void write(const std::string& name, const std::string& text) const {
        const auto file = (art() / name).lexically_normal();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // An SVG of 100 by 100 whose content starts on line 2.
    void draw(const std::string& name, const std::string& content, const std::string& rootAttributes = "") const {
        write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" )" + rootAttributes + ">\n" +
                        content + "</svg>");
    }

    std::string result(const std::string& name) const {
        std::ifstream in(share() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    TemporaryFolder _folder;
};

} // namespace vevizir
