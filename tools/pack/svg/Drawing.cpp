/*
 * Rewrites a copy of a parsed source until it refers to nothing outside this object. resolve()
 * walks the tree, fills in variables and hands each reference to define(), which copies the
 * target, resolves that copy in turn and stores its markup under a hash of its content. The
 * recursion thus follows references as well as nesting, and a Scope travels along to say which
 * file and which variables apply. This happens in the constructor; definitionsFor() afterwards
 * only reads what was stored.
 */
#include "svg/Drawing.h"

#include "Fonts.h"
#include "clip/Timeline.h"

#include <fmt/format.h>

namespace vevizir::pack {
namespace {

constexpr std::string_view ID_PREFIX = "def-";
// Counts the prefix too, which leaves 16 characters for the hash. collectDefinitions() cuts ids
// out of markup by this length.
constexpr size_t ID_LENGTH = 20;
constexpr int MAX_VARIABLE_DEPTH = 16;

// Travels with the variables from a <use> to the file that it places, so that each size is a definition of its own.
constexpr const char* VIEWPORT = "viewport";

// resolve() removes the children refused here, yet a reference still reaches them, because
// follow() looks in the untouched source and not in the copy.
bool isDrawnInPlace(Element element) {
    static const std::set<std::string_view> others = {"clipPath", "defs",    "desc",           "filter",   "marker",
                                                      "mask",     "pattern", "linearGradient", "metadata", "style",
                                                      "symbol",   "title",   "radialGradient"};
    const std::string_view tag = element.name();
    return !others.contains(tag) && tag.find(':') == tag.npos;
}

void refuseTraps(Element element) {
    if (isTag(element, "feDropShadow"))
        throw Mistake("feDropShadow makes its element vanish; use style=\"filter: drop-shadow(...)\"");
    if (isTag(element, "image")) throw Mistake("a picture cannot be placed; draw it, or <use> a drawing");
    if (std::string_view(element.attribute("style").value()).find("font:") != std::string_view::npos)
        throw Mistake("write font-family, font-weight and font-size in place of the shorthand \"font\"");
    if (const auto family = element.attribute("font-family")) knownFontFamily(family.value());
}

// Needs four parts; resolveUse() checks the viewBox for them before it passes a viewport on.
void setViewport(Element svg, const std::string& viewport) {
    const auto box = split(viewport, " ,");
    setAttribute(svg, "x", box[0]);
    setAttribute(svg, "y", box[1]);
    setAttribute(svg, "width", box[2]);
    setAttribute(svg, "height", box[3]);
}

} // namespace

Drawing::Drawing(const Library& library, const Source& source) : _library(library) {
    resolve(_document.append_copy(source.document.document_element()), {&source, source.defaults});
}

// Takes the scope by value, so what an element sets reaches its descendants but not its siblings.
void Drawing::resolve(Element element, Scope scope) {
    at(placeOf(element), [&] {
        // Declarations on one element are computed from the values around it, not from each other.
        // With --a at 1 outside, "--a: calc(var(--a) + 1)" gives 2 and not a loop.
        const Scope outer = scope;
        for (const auto& [name, value] : takeVariables(element)) scope.variables[name] = resolvedValue(value, outer);
        for (auto attribute : element.attributes())
            if (std::string_view(attribute.value()).find('(') != std::string_view::npos)
                attribute.set_value(resolvedValue(attribute.value(), scope).c_str());
        // Comes after the substitution, so a font family given through a variable is checked by
        // its final name.
        refuseTraps(element);

        if (isTag(element, "use")) {
            resolveUse(element, scope);
        } else if (const auto href = element.attribute("href")) {
            const auto [source, target] = follow(href.value(), *scope.source);
            setAttribute(element, "href", "#" + define(target, {source, scope.variables}));
        }

        // The children are listed first because the loop removes some of them.
        for (Element child : std::vector<Element>(element.begin(), element.end())) {
            if (child.type() != pugi::node_element)
                child.set_value(calculated(withVariables(child.value(), scope)).c_str());
            else if (isDrawnInPlace(child)) resolve(child, scope);
            else element.remove_child(child);
        }
    });
}

void Drawing::resolveUse(Element use, Scope scope) {
    const auto [source, target] = follow(use.attribute("href").value(), *scope.source);
    // From here on names are looked up in the target's file, while variables set at the <use> or
    // around it still outrank that file's defaults.
    scope.source = source;
    const auto width = use.attribute("width");
    const auto height = use.attribute("height");
    if (width) scope.variables["--width"] = width.value();
    if (height) scope.variables["--height"] = height.value();

    const auto box = split(target.attribute("viewBox").value(), " ,");
    const bool scaled = box.size() == 4 && (isTag(target, "symbol") || width || height);
    // A symbol placed without a size takes its own width and height, or else those of its viewBox.
    if (scaled && !width && !height) {
        setAttribute(use, "width", target.attribute("width").as_string(box[2].c_str()));
        setAttribute(use, "height", target.attribute("height").as_string(box[3].c_str()));
    } else if (scaled && (!width || !height)) {
        // With the viewBox "0 0 200 100" the aspect is 2: a width of 50 gives a height of 25, and
        // a height of 50 gives a width of 100.
        const double aspect = numberOf(box[2]) / numberOf(box[3]);
        if (width) setAttribute(use, "height", fmt::to_string(numberOf(width.value()) / aspect));
        else setAttribute(use, "width", fmt::to_string(numberOf(height.value()) * aspect));
    }

    if (isTag(target, "svg")) {
        // A file is sized by its own root, which also cuts off what lies outside its viewBox.
        if (box.size() != 4) throw Mistake("a file that is used whole needs a viewBox");
        const auto size = fmt::format("0 0 {} {}", use.attribute("width").value(), use.attribute("height").value());
        // Unscaled, the viewport equals the viewBox, so a unit stays a unit and the drawing keeps
        // its coordinates.
        scope.variables[VIEWPORT] = scaled ? size : target.attribute("viewBox").value();
    }
    setAttribute(use, "href", "#" + define(target, scope));
}

std::string Drawing::withVariables(const std::string& text, const Scope& scope, int depth) const {
    // Values may nest 16 deep; anything deeper is taken for a loop.
    if (depth > MAX_VARIABLE_DEPTH) throw Mistake("a variable is defined by itself");
    return replaceCalls(text, "var", [&](const std::string& argument) {
        const auto comma = argument.find(',');
        const auto name = trimmed(argument.substr(0, comma));
        // The first match wins: variables set on the way down, the palette of a borrowed file, the
        // package's palette, then the defaults on the file's root. The fallback after the comma
        // counts only if all four lack the name.
        for (const Variables* variables :
             {&scope.variables, &scope.source->ownPalette, &_library.palette(), &scope.source->defaults})
            if (const auto found = variables->find(name); found != variables->end())
                return withVariables(found->second, scope, depth + 1);
        if (comma == argument.npos) throw Mistake("unknown variable " + name);
        return withVariables(trimmed(argument.substr(comma + 1)), scope, depth + 1);
    });
}

std::string Drawing::resolvedValue(const std::string& text, const Scope& scope) {
    // Variables go first, since their values may themselves hold calc() or url().
    return replaceCalls(calculated(withVariables(text, scope)), "url", [&](const std::string& argument) {
        const auto reference = replaced(replaced(argument, "'", ""), "\"", "");
        // It came through a variable, and was followed where that variable was set.
        if (reference.starts_with('#') && _definitions.contains(reference.substr(1))) return "url(" + reference + ")";
        const auto [source, target] = follow(reference, *scope.source);
        return "url(#" + define(target, {source, scope.variables}) + ")";
    });
}

// "Coin.svg#rim" means an id in another file, "#rim" an id in the file `from`, and "Coin.svg" the
// root of that file.
std::pair<const Source*, Element> Drawing::follow(const std::string& reference, const Source& from) const {
    const auto hash = reference.find('#');
    const Source* source = &from;
    if (const auto path = reference.substr(0, hash); !path.empty()) {
        const auto file = _library.find(path, from.file);
        if (!file) throw MissingFile(fmt::format("unknown reference \"{}\": there is no such file", reference));
        source = &_library.source(*file);
    }
    if (hash == reference.npos) return {source, source->document.document_element()};
    const auto found = source->elementsById.find(reference.substr(hash + 1));
    if (found == source->elementsById.end())
        throw Mistake(fmt::format("unknown reference \"{}\": there is no such id", reference));
    return {source, found->second};
}

std::string Drawing::define(Element target, const Scope& scope) {
    // Stays valid while resolve() below adds further entries, since a std::map does not move its
    // elements.
    auto& id = _definedIds[{target, scope.variables}];
    if (!id.empty()) return id;
    // Keyed by the element alone, so a target that reaches itself is refused even if its variables
    // differ each time round.
    if (!_beingDefined.insert(target).second) throw Mistake("this reference leads back to itself");

    pugi::xml_document scratch;
    Element copy = scratch.append_copy(target);
    Scope inner = scope;
    // Taken out so that nothing inside the file inherits it. The key above still holds it, which
    // keeps two sizes of one file apart.
    if (const auto viewport = inner.variables.extract(VIEWPORT)) setViewport(copy, viewport.mapped());
    resolve(copy, inner);
    putAtRest(copy);

    auto markup = markupOf(copy);
    // The markup has no ids of its own but does name the definitions it uses, so a change in one
    // of those changes this id too.
    id = (std::string(ID_PREFIX) + hashOf(markup)).substr(0, ID_LENGTH);
    // The first blank or bracket ends the tag name, so "<g>" becomes "<g id=...>".
    _definitions[id] = markup.insert(markup.find_first_of(" >"), fmt::format(" id=\"{}\"", id));
    _beingDefined.erase(target);
    return id;
}

void Drawing::collectDefinitions(const std::string& markup, std::set<std::string>& ids) const {
    const auto mention = "#" + std::string(ID_PREFIX);
    for (auto found = markup.find(mention); found != markup.npos; found = markup.find(mention, found + 1)) {
        const auto definition = _definitions.find(markup.substr(found + 1, ID_LENGTH));
        // A definition is followed only when its id is new to the set, so shared ones are walked
        // once.
        if (definition != _definitions.end() && ids.insert(definition->first).second)
            collectDefinitions(definition->second, ids);
    }
}

std::string Drawing::definitionsFor(const std::string& markup) const {
    std::set<std::string> ids;
    collectDefinitions(markup, ids);
    std::string definitions = "<defs>";
    // The set is sorted, so the order does not depend on where the markup mentions each id.
    for (const auto& id : ids) definitions += _definitions.at(id);
    return definitions + "</defs>";
}

} // namespace vevizir::pack
