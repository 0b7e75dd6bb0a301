/*
 * File, path, hash and text helpers for the packing tools. Input that cannot be used ends in a
 * Mistake that names the file or the text. Files are read and written whole, and split and
 * numberOf both build on trimmed, so blanks around a value do not matter.
 */
#include "Support.h"

#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>

namespace vevizir::pack {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Opening a folder can succeed on Linux, hence the second test.
    if (!in || !fs::is_regular_file(file)) throw Mistake("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) throw Mistake("cannot read " + file.string());
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // An unchanged file is left alone and keeps its modification time. Comparing sizes first
    // spares most reads.
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && readFile(file) == bytes) return;
    fs::create_directories(fs::absolute(file).parent_path());
    // Written beside the target and renamed at the end, so that no reader meets a half-written
    // file. The thread's id keeps parallel writers apart.
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    out.close();
    // Tested after close, since buffered bytes may fail to reach the disk only then.
    if (!out) {
        fs::remove(temporary);
        throw Mistake("cannot write " + file.string());
    }
    fs::rename(temporary, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

bool isInside(const fs::path& file, const fs::path& folder) {
    // The added separator keeps "art2/x" from counting as inside "art". A folder is not inside
    // itself.
    return file.string().starts_with((folder / "").string());
}

std::string hashOf(std::string_view bytes) {
    // A static is initialised once, even with several threads, and before the first hash.
    [[maybe_unused]] static const int ready = sodium_init();
    std::array<unsigned char, 16> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    // Two digits for each byte, zero-padded, give 32 characters every time.
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        // Empty pieces are dropped: "a, b,,c" split at commas gives a, b and c.
        if (auto piece = trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Searching goes on behind the inserted text, so replacing "a" with "aa" comes to an end.
    for (auto found = text.find(from); found != text.npos; found = text.find(from, found + to.size()))
        text.replace(found, from.size(), to);
    return text;
}

double numberOf(std::string_view text) {
    std::string digits = trimmed(text);
    if (digits.ends_with("px")) digits.resize(digits.size() - 2);
    // from_chars accepts no leading plus.
    if (digits.starts_with('+')) digits.erase(0, 1);
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing must reach the terminating null, so "12em" is refused; from_chars also reads "inf"
    // and "nan", which the last test rejects.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number))
        throw Mistake(fmt::format("\"{}\" is not a number", text));
    return number;
}

std::vector<double> numbersOf(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& piece : split(text, " ,\t\r\n")) numbers.push_back(numberOf(piece));
    return numbers;
}

} // namespace vevizir::pack
