/*
 * Writes out each group marked with data-repeat once per pay line. repeat() copies the group's
 * content for each pattern, and fillIn() puts the values from placeholdersOf() into the copy. The
 * marked content itself serves as the template and is removed at the end.
 */
#include "svg/PayLines.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace vevizir::pack {
namespace {

using Placeholders = std::map<std::string, std::string>;

// Rows count upwards: digit 3 is the top row and 1 lies two row distances below it.
constexpr int TOP_ROW = 3;

// Neighbours differ most, since the first few lines are the ones seen together.
constexpr std::array COLOURS = {"#FFD21F", "#FF4545", "#2FD8FF", "#5CF04A", "#FF5FD2", "#FF9420", "#9D7BFF", "#19E6B4",
                                "#F4FF5A", "#4D94FF", "#FF8FA3", "#B4F02A", "#DB5CFF", "#FFB873", "#8CF5F0", "#FF2E8B",
                                "#1FCC66", "#C9B8FF", "#FF6A2B", "#A3D4FF", "#E6B800", "#F9B3FF", "#00B8C9", "#B9FFB0",
                                "#FF7A6B", "#7385FF", "#FFEFA8", "#F22EE6", "#86C91C", "#FFFFFF"};

// `grid` is the centre of the top left cell, then the distances between columns and between rows; it may be empty.
Placeholders placeholdersOf(size_t index, const std::string& pattern, const std::vector<double>& grid) {
    Placeholders values = {{"{line}", std::to_string(index + 1)}, {"{colour}", COLOURS[index % COLOURS.size()]}};
    for (size_t reel = 0; reel < pattern.size(); ++reel) {
        values[fmt::format("{{row{}}}", reel + 1)] = pattern[reel];
        // Without a grid the x, y and points placeholders are left in the text as they are.
        if (grid.empty()) continue;
        const double x = grid[0] + grid[2] * static_cast<double>(reel);
        // With the grid 100 50 40 30, the pattern "321" gives the points "100,50 140,80 180,110".
        const double y = grid[1] + grid[3] * (TOP_ROW - (pattern[reel] - '0'));
        values[fmt::format("{{x{}}}", reel + 1)] = fmt::format("{:g}", x);
        values[fmt::format("{{y{}}}", reel + 1)] = fmt::format("{:g}", y);
        values["{points}"] += fmt::format("{}{:g},{:g}", reel == 0 ? "" : " ", x, y);
    }
    return values;
}

void fillIn(Element node, const Placeholders& values) {
    const auto filled = [&](std::string text) {
        for (const auto& [placeholder, value] : values) text = replaced(std::move(text), placeholder, value);
        return text;
    };
    // Has no effect on an element, which has no value in pugixml; it is meant for text nodes.
    node.set_value(filled(node.value()).c_str());
    for (auto attribute : node.attributes()) attribute.set_value(filled(attribute.value()).c_str());
    for (const Element child : node) fillIn(child, values);
}

void repeat(Element group, const fs::path& patternFile) {
    if (group.attribute("data-repeat").value() != std::string_view("paylines"))
        throw Mistake("data-repeat knows only \"paylines\"");
    const auto grid = numbersOf(group.attribute("data-grid").value());
    if (!grid.empty() && grid.size() != 4) throw Mistake("data-grid takes four numbers");

    // The JSON is cut at brackets, quotes and commas, not parsed, which suits a flat list of
    // strings.
    const auto patterns = split(readFile(patternFile), "[]\",");
    // Listed before any copy is added, or the copies would be repeated as well.
    const std::vector<Element> content(group.begin(), group.end());
    for (size_t index = 0; index < patterns.size(); ++index) {
        const auto values = placeholdersOf(index, patterns[index], grid);
        for (const Element node : content) fillIn(group.append_copy(node), values);
    }
    for (const Element node : content) group.remove_child(node);
    // Without this repeatPayLines() would find the same group again and never end.
    group.remove_attribute("data-repeat");
    group.remove_attribute("data-grid");
}

} // namespace

void repeatPayLines(Element root, const fs::path& patternFile) {
    // The search starts afresh each time because the tree has changed. An outer group comes before
    // the groups in it, so its values also fill the placeholders inside them.
    while (const Element group = root.find_node([](Element node) { return !node.attribute("data-repeat").empty(); }))
        at(placeOf(group), [&] { repeat(group, patternFile); });
}

} // namespace vevizir::pack
