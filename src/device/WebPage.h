#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vevizir::device {

// One line of a page as the stand-in web view shows it.
struct PageBlock {
    enum class Kind { paragraph, heading, link };

    Kind kind = Kind::paragraph;
    std::string text; // without tags; entities stay as they were written
    std::string target;

    bool operator==(const PageBlock&) const = default;
};

// The headings, paragraphs and links of any HTML, in order. Scripts, styles and pictures are left out.
std::vector<PageBlock> readPage(std::string_view html);

} // namespace vevizir::device
