/*
 * Reads an SVG drawing into a Clip, a tree whose leaves are layers of plain markup, text fields or
 * references to other clips. The constructor of ClipReader takes the names and the viewBox; then
 * inParts() splits the drawing wherever an element has to be a part, or flat() puts all of it into
 * one layer. On the way down, readPart() takes off the attributes that the part itself now
 * carries, and Surroundings hands timeline, limit and scale to what lies inside. A reader serves
 * for one call, as both change the drawing and move the clip out.
 */
#include "clip/Clip.h"

#include "svg/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vevizir::pack {
namespace {

// A part that keyframes move may bring into view what lay outside the viewBox, so this is all that limits it.
constexpr Box ANYWHERE{-2000, -2000, 4000, 4000};
// These bound the scale that a layer is baked for: 0.01 counts as 0.125, and 40 as 16, which keeps
// tiny parts legible and large ones from costing ever more pixels.
constexpr double MIN_SCALE = 0.125;
constexpr double MAX_SCALE = 16;

// Any one of these makes its element a part. The list below holds names that are allowed but split
// nothing; a data- attribute in neither list is refused.
const std::set<std::string_view> PART_ATTRIBUTES = {"id",          "data-show",   "data-keys",    "data-hidden",
                                                    "data-blend",  "data-bounds", "data-mask",    "data-clip",
                                                    "data-frames", "data-labels", "data-actions", "data-width"};
const std::set<std::string_view> OTHER_ATTRIBUTES = {ORIGIN,          "data-class",       "data-variants",
                                                     "data-lines",    "data-line-height", "data-middle",
                                                     "data-gradient", "data-shadow",      "data-input"};

// Declared ahead because the two tests call each other.
bool isPart(Element element);

bool holdsParts(Element element) {
    // A text is never split, so an id on one of its spans does not make it a holder of parts.
    return !isTag(element, "text") && std::any_of(element.begin(), element.end(), isPart);
}

bool isPart(Element element) {
    for (const auto attribute : element.attributes())
        if (PART_ATTRIBUTES.contains(attribute.name())) return true;
    // A group without any such attribute is still a part if something inside it is, or the path
    // down to that part would be missing from the tree.
    return holdsParts(element);
}

void refuseUnknownAttributes(Element root) {
    for (const Element element : elementsOf(root))
        for (const auto attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with("data-") && !PART_ATTRIBUTES.contains(name) && !OTHER_ATTRIBUTES.contains(name))
                throw Mistake(placeOf(element), fmt::format("unknown attribute {}", name));
        }
}

std::optional<Box> boxOf(pugi::xml_attribute attribute) {
    return attribute ? std::optional(Box::read(attribute.value())) : std::nullopt;
}

// Turns a drawing into a tree of parts, using the drawing up as it goes.
class ClipReader {
public:
    ClipReader(const Library& library, const Source& source) : _drawing(library, source), _root(_drawing.root()) {
        _clip.fileName = source.file.stem().string();
        // The file's name serves as class name when the root gives none.
        _clip.className = _root.attribute("data-class").as_string(_clip.fileName.c_str());
        if (!_root.attribute("viewBox")) throw Mistake(placeOf(_root), "there is no viewBox");
        _clip.viewBox = at(placeOf(_root), [&] { return Box::read(_root.attribute("viewBox").value()); });
        // The root's remaining attributes can end up on a group around the baked markup, where
        // these have no place; the clip has the viewBox by now.
        for (const char* name : {"viewBox", "x", "y", "width", "height"}) _root.remove_attribute(name);
    }

    Clip inParts() {
        refuseUnknownAttributes(_root);
        for (const char* name : {"transform", "opacity", "data-keys", "data-show", "data-blend", "data-clip"})
            if (_root.attribute(name))
                throw Mistake(placeOf(_root), fmt::format("put {} on a group, not on the root", name));
        // Nothing surrounds the root, but readOwnAttributes() reads data-show and data-keys
        // through a timeline in every case, so it gets an empty one.
        const Timeline none;
        _clip.root = readPart(_root, {&none, _clip.viewBox});
        return std::move(_clip);
    }

    Clip flat() {
        putAtRest(_root);
        _root.set_name("g");
        _clip.root.timeline.emplace();
        // The missing timeline does no harm, since layerOf() looks only at the limit, the scale
        // and the bounds.
        _clip.root.children.push_back(layerOf({_root}, {nullptr, _clip.viewBox}));
        return std::move(_clip);
    }

private:
    // What the elements around a part hand down to it.
    struct Surroundings {
        const Timeline* timeline;
        // In the coordinates of whatever is read next. None means that no fixed limit is known,
        // and it stays none further down.
        std::optional<Box> limit;
        double scale = 1;
        bool bounded = false;
    };

    // Takes the part's own attributes first, as within() needs the finished placement, tracks and
    // mask to work out what the contents get. After that the element is a text field, a reference
    // to a clip, a holder of parts or a single layer; an empty group becomes a part with no
    // content.
    Part readPart(Element element, Surroundings around) {
        const auto place = placeOf(element);
        return at(place, [&] {
            Part part{.place = place, .name = element.attribute("id").value()};
            readOwnAttributes(element, *around.timeline, part);
            // This may point to the timeline inside `part`, so it must not be kept beyond this
            // call.
            const auto inside = within(part, around);
            if (element.attribute("data-width")) {
                if (!isTag(element, "text")) throw Mistake("data-width belongs on a <text>");
                part.field.emplace(element);
            } else if (!part.clip.empty()) {
                // The list counts the element itself, so more than one means that it has contents.
                if (elementsOf(element).size() > 1 || part.timeline)
                    throw Mistake("a group with data-clip must be empty and has no timeline of its own");
            } else if (holdsParts(element)) {
                readChildren(element, inside, part);
            } else if (!isGroup(element) || elementsOf(element).size() > 1) {
                // The layer is baked inside an <svg> of its own, so the root goes in as a group.
                if (element == _root) element.set_name("g");
                part.children.push_back(layerOf({element}, inside));
            }
            return part;
        });
    }

    bool isGroup(Element element) const { return element == _root || isTag(element, "g"); }

    void readOwnAttributes(Element element, const Timeline& outer, Part& part) const {
        part.placement = Placement::read(element.attribute("transform").value());
        part.alpha = numberOf(element.attribute("opacity").as_string("1"));
        // The part applies both of these from now on; left in the markup they would be baked in
        // and so take effect twice.
        element.remove_attribute("transform");
        element.remove_attribute("opacity");

        // Being there is enough: data-hidden="false" hides the part too.
        part.hidden = element.attribute("data-hidden");
        part.additive = element.attribute("data-blend");
        if (part.additive && element.attribute("data-blend").value() != std::string_view("add"))
            throw Mistake("data-blend knows only \"add\"");
        part.bounds = boxOf(element.attribute("data-bounds"));
        part.mask = boxOf(element.attribute("data-mask"));
        part.clip = element.attribute("data-clip").value();
        // Showing and keys count in the frames of the timeline around the part, even when it has
        // its own, which governs only what lies inside.
        part.shown = outer.readShow(element.attribute("data-show").value());
        part.tracks = outer.readKeys(element.attribute("data-keys").value());

        if (element == _root || element.attribute("data-frames")) part.timeline.emplace(element);
        else if (element.attribute("data-labels") || element.attribute("data-actions"))
            throw Mistake("labels and actions need data-frames");
    }

    static Surroundings within(const Part& part, Surroundings around) {
        if (part.timeline) around.timeline = &*part.timeline;
        around.bounded = part.bounds.has_value();

        auto inverse = part.placement.matrix();
        const bool invertible = cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
        // A fade moves nothing, so tracks of alpha alone do not count: {alpha} gives 1 > 1, which
        // is false, and {alpha, x} gives 2 > 1.
        const bool moves = part.tracks.size() > part.tracks.count("alpha");
        // The inverse carries the limit into the part's coordinates: under a scale of 2, 400 units
        // outside are 200 inside. With a part that moves, no single box would hold for all frames,
        // so the limit is dropped.
        if (around.limit && invertible && !moves && !part.mask) around.limit = around.limit->transformed(inverse);
        else around.limit.reset();
        // Scales multiply on the way down, 0.5 inside 2 making 1. The larger axis counts, so that
        // a part stretched one way is baked finely enough for it.
        if (invertible) around.scale *= std::max(std::abs(part.placement.scaleX), std::abs(part.placement.scaleY));
        return around;
    }

    void readChildren(Element group, const Surroundings& inside, Part& part) {
        if (!isGroup(group)) throw Mistake("only a <g> can hold parts");
        // The contents are baked in separate pieces, so an effect on the group as a whole has no
        // single picture to work on.
        for (const char* effect : {"filter", "mask", "clip-path"})
            if (group.attribute(effect))
                throw Mistake(fmt::format("a group that holds parts cannot have a {}", effect));

        std::vector<Element> plain;
        // Neighbouring plain elements share one layer, closed before each part so that the
        // painting order holds: rect, circle, part, path become layer, part, layer.
        const auto finishLayer = [&] {
            if (!plain.empty()) part.children.push_back(layerOf(std::exchange(plain, {}), inside));
        };
        for (const Element child : group) {
            if (isPart(child)) {
                finishLayer();
                part.children.push_back(readPart(child, inside));
            } else if (child.type() == pugi::node_element) plain.push_back(child);
        }
        finishLayer();
    }

    Part layerOf(const std::vector<Element>& elements, const Surroundings& around) const {
        std::string markup;
        for (const Element element : elements) markup += markupOf(element);
        // Wraps from the inside out, so that the nearest ancestor's attributes override those
        // further up, as in the drawing. Transforms and opacities of these ancestors are gone
        // already, since their parts carry them.
        for (Element above = elements.front().parent(); above.type() == pugi::node_element; above = above.parent())
            if (const auto inherited = attributesOf(above); !inherited.empty())
                markup = fmt::format("<g{}>{}</g>", inherited, markup);
        // Searched for after the wrapping, so that a definition used only by an inherited
        // attribute is found as well.
        const auto definitions = _drawing.definitionsFor(markup);
        // Percentages go on meaning shares of the viewBox, whichever region is baked.
        if (markup.find('%') != markup.npos || definitions.find('%') != definitions.npos)
            markup = fmt::format(R"(<svg width="{}" height="{}" overflow="visible">{}</svg>)", _clip.viewBox.width,
                                 _clip.viewBox.height, markup);
        return {.place = placeOf(elements.front()),
                .layer = Layer{definitions + markup, around.limit.value_or(ANYWHERE),
                               DENSITY * std::clamp(around.scale, MIN_SCALE, MAX_SCALE), around.bounded}};
    }

    // Has to stay ahead of _root, which is initialised from it.
    Drawing _drawing;
    Element _root;
    Clip _clip;
};

} // namespace

Clip readClip(const Library& library, const Source& source) {
    return ClipReader(library, source).inParts();
}

Clip readFlat(const Library& library, const Source& source) {
    return ClipReader(library, source).flat();
}

} // namespace vevizir::pack
