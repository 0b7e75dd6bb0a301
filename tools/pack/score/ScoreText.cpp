/*
 * Cuts score text into statements whose words know their file and line, and reads numbers out of
 * such words. Mistakes end up in Word::fail, which puts the place in front of the message.
 */
#include "ScoreText.h"

#include "Score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace vevizir::pack {
namespace {

/// Not a number where the text is none.
double parseDecimal(std::string_view digits) {
    double value = NAN;
    const char* end = digits.data() + digits.size();
    // from_chars leaves the value alone when it fails, so "" stays NAN, and "3x" is refused
    // because reading stops early.
    return std::from_chars(digits.data(), end, value).ptr == end ? value : NAN;
}

Statement splitLine(const std::string& line, const std::string& place) {
    std::string spaced;
    for (const char letter : line) {
        // "(c d)x2" becomes the words "(", "c", "d" and ")x2".
        if (letter == ')') spaced += ' ';
        spaced += letter;
        if (letter == '(') spaced += ' ';
    }

    Statement words;
    std::istringstream stream(spaced);
    // Only a # that begins a word starts a comment, so "c#4" survives.
    for (std::string text; stream >> text && text.front() != '#';) words.push_back({text, place});
    return words;
}

} // namespace

void Word::fail(const std::string& problem) const {
    throw ScoreError(fmt::format("{}: '{}': {}", place, text, problem));
}

double Word::number(std::string_view digits, double lowest, double highest) const {
    const auto slash = digits.find('/');
    double value = parseDecimal(digits.substr(0, slash));
    if (slash != std::string_view::npos) value /= parseDecimal(digits.substr(slash + 1));
    // Written as a negation because comparisons with NAN are false.
    if (!(value >= lowest && value <= highest)) fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return value;
}

std::vector<Statement> splitStatements(const std::string& text, const std::string& fileName) {
    std::vector<Statement> statements;
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        Statement words = splitLine(line, fmt::format("{}:{}", fileName, ++lineNumber));
        if (words.empty()) continue;

        // Blank and comment lines may stand in between, as they are skipped above.
        if (words.front().text == "|" && !statements.empty()) {
            statements.back().insert(statements.back().end(), words.begin(), words.end());
        } else {
            statements.push_back(std::move(words));
        }
    }
    return statements;
}

} // namespace vevizir::pack
