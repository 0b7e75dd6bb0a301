#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vevizir::pack {

namespace fs = std::filesystem;

// Something wrong in a source, worded for the artist who has to mend it.
class Mistake : public std::exception {
public:
    explicit Mistake(std::string text) : _text(std::move(text)) {}
    Mistake(const std::string& place, const std::string& text) : _text(place + ": " + text), _located(true) {}

    const char* what() const noexcept override { return _text.c_str(); }

    // The first place given holds, since it is the nearest.
    void locate(const std::string& place) {
        if (!std::exchange(_located, true)) _text = place + ": " + _text;
    }

private:
    std::string _text;
    bool _located = false;
};

struct MissingFile : Mistake {
    using Mistake::Mistake;
};

// Runs `work`, naming `place` in any mistake that does not know its place yet.
template <class Work>
auto at(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (Mistake& mistake) {
        mistake.locate(place);
        throw;
    }
}

std::string readFile(const fs::path& file);

// Writes through a temporary file, and leaves a file alone that already holds these bytes.
void writeFile(const fs::path& file, std::string_view bytes);

// The files with this extension at any depth, sorted; none when the folder does not exist.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension);

bool isInside(const fs::path& file, const fs::path& folder);

// 32 hexadecimal digits that stand for these bytes.
std::string hashOf(std::string_view bytes);

std::string trimmed(std::string_view text);

// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

std::string replaced(std::string text, std::string_view from, std::string_view to);

// A number, with or without "px".
double numberOf(std::string_view text);
std::vector<double> numbersOf(std::string_view text);

} // namespace vevizir::pack
