#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vevizir::pack {

namespace fs = std::filesystem;

// Something wrong in a source, worded for the artist who has to mend it.
struct Mistake : std::runtime_error {
    using runtime_error::runtime_error;
};

// A mistake whose text already names its file and element.
struct LocatedMistake : Mistake {
    using Mistake::Mistake;
};

// Runs `work`, putting `place` before any mistake that does not know its place yet.
template <class Work>
auto at(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const LocatedMistake&) {
        throw;
    } catch (const Mistake& mistake) {
        throw LocatedMistake(place + ": " + mistake.what());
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
