#include "device/WebPage.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vevizir::device {
namespace {

constexpr std::array HEADING_TAGS = {"h1", "h2", "h3"};
constexpr std::array BREAKING_TAGS = {"a", "p", "div", "li", "br", "h1", "h2", "h3"};
constexpr std::array UNSEEN_TAGS = {"script", "style", "title"};

bool among(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Takes the text before the next `delimiter`, and the delimiter, off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, std::string_view delimiter) {
    const std::string_view taken = rest.substr(0, rest.find(delimiter));
    rest.remove_prefix(std::min(rest.size(), taken.size() + delimiter.size()));
    return taken;
}

std::string targetOf(std::string_view tag) {
    takeUntil(tag, "href=");
    const bool quoted = tag.starts_with('"') || tag.starts_with('\'');
    const std::string_view end = quoted ? tag.substr(0, 1) : " ";
    if (quoted) tag.remove_prefix(1);
    return replaceAll(takeUntil(tag, end), "&amp;", "&");
}

void appendWords(std::string& text, std::string_view words) {
    for (const unsigned char c : words) {
        if (!std::isspace(c)) text += c;
        else if (!text.empty() && text.back() != ' ') text += ' ';
    }
}

} // namespace

std::vector<PageBlock> readPage(std::string_view html) {
    std::vector<PageBlock> blocks;
    PageBlock block;
    const auto beginBlock = [&](PageBlock next) {
        if (block.text.ends_with(' ')) block.text.pop_back();
        if (!block.text.empty()) blocks.push_back(std::move(block));
        block = std::move(next);
    };

    while (!html.empty()) {
        appendWords(block.text, takeUntil(html, "<"));
        std::string_view tag = takeUntil(html, ">");
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const std::string name = toLower(tag.substr(0, tag.find_first_of(" \t\r\n/")));

        if (!closing && among(UNSEEN_TAGS, name)) {
            takeUntil(html, "</" + std::string(tag.substr(0, name.size())) + ">");
        } else if (!closing && name == "a") {
            beginBlock({.kind = PageBlock::Kind::link, .target = targetOf(tag)});
        } else if (!closing && among(HEADING_TAGS, name)) {
            beginBlock({.kind = PageBlock::Kind::heading});
        } else if (among(BREAKING_TAGS, name)) {
            beginBlock({});
        }
    }
    beginBlock({});
    return blocks;
}

} // namespace vevizir::device
