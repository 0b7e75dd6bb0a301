/*
 * Helps the other code to walk, name and write pugixml trees. The markup it writes has one plain
 * form, without ids, classes or layout blanks, and Drawing hashes that form to name its
 * definitions. Anything added to the output therefore changes those names.
 */
#include "svg/Xml.h"

#include "Support.h"

#include <fmt/format.h>

namespace vevizir::pack {
namespace {

// The ampersand is replaced first, or "<" would end up as "&amp;lt;".
std::string escaped(const char* text) {
    return replaced(replaced(replaced(replaced(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;"), "\"", "&quot;");
}

void collect(Element element, std::vector<Element>& elements) {
    if (element.type() != pugi::node_element) return;
    elements.push_back(element);
    for (const Element child : element) collect(child, elements);
}

void write(Element node, bool inText, std::string& out) {
    if (node.type() != pugi::node_element) {
        // Text counts only below a <text>, including its <tspan>s; blanks between other elements
        // are dropped.
        if (inText) out += escaped(node.value());
        return;
    }
    out += fmt::format("<{}{}>", node.name(), attributesOf(node));
    for (const Element child : node) write(child, inText || isTag(node, "text"), out);
    // The closing tag is always written, so an empty pair and a self-closing tag read the same.
    out += fmt::format("</{}>", node.name());
}

} // namespace

std::string placeOf(Element element) {
    const auto id = element.attribute("id");
    return fmt::format("{}: <{}{}>", element.attribute(ORIGIN).value(), element.name(),
                       id ? fmt::format(" id=\"{}\"", id.value()) : "");
}

bool isTag(Element element, std::string_view tag) {
    return element.name() == tag;
}

void setAttribute(Element element, const char* name, const std::string& value) {
    // A present attribute keeps its position, and a new one goes last; the order shows in the
    // markup.
    const auto present = element.attribute(name);
    (present ? pugi::xml_attribute(present) : element.append_attribute(name)).set_value(value.c_str());
}

std::vector<Element> elementsOf(Element root) {
    std::vector<Element> elements;
    collect(root, elements);
    return elements;
}

std::string markupOf(Element element) {
    std::string out;
    write(element, false, out);
    return out;
}

std::string attributesOf(Element element) {
    std::string out;
    for (const auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // The attribute xml:space is kept because it decides how blanks in lettering are drawn.
        const bool foreign = name.find(':') != name.npos && name != "xml:space";
        if (name == "id" || name == "class" || name == "xmlns" || name.starts_with("data-") || foreign) continue;
        out += fmt::format(" {}=\"{}\"", name, escaped(attribute.value()));
    }
    return out;
}

} // namespace vevizir::pack
