#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vevizir::pack {

using Element = pugi::xml_node;

// The attribute in which every element remembers its file and line, so that copies of it can still be named.
inline constexpr const char* ORIGIN = "data-origin";

// For instance `art/builtin/Spin.svg:12: <g id="glowMc">`.
std::string placeOf(Element element);

bool isTag(Element element, std::string_view tag);
void setAttribute(Element element, const char* name, const std::string& value);

// The element and every element in it, in document order.
std::vector<Element> elementsOf(Element root);

// SVG text without ids and data- attributes, so that what looks the same reads the same and is baked once.
std::string markupOf(Element element);
std::string attributesOf(Element element);

} // namespace vevizir::pack
