/*
 * Writes the clips, sounds and fonts of a manifest as JSON. PartWriter goes down the tree of
 * parts, taking baked pictures from the manifest and class names from the catalogue, so the
 * pictures must be in place before json() is called. Many values are left out when they equal
 * their usual one, and a reader has to assume the same defaults.
 */
#include "output/Manifest.h"

#include <nlohmann/json.hpp>

namespace vevizir::pack {
namespace {

using Json = nlohmann::json;

constexpr int FORMAT = 1;

Json jsonOf(const Box& box) {
    return {box.x, box.y, box.width, box.height};
}

// `type_identity_t` keeps `usual` out of the type deduction, so that a plain 1 can be compared
// with a double. If not given, it is the type's zero or empty value.
template <class Value>
void putUnless(Json& object, const char* key, const Value& value, const std::type_identity_t<Value>& usual = {}) {
    if (value != usual) object[key] = value;
}

Json jsonOf(const Timeline& timeline) {
    Json json = {{"frames", timeline.frames}, {"labels", timeline.labels}};
    for (const auto& action : timeline.actions) {
        Json entry = {{"frame", action.frame}, {"do", action.verb}};
        // Frames count from 1, so a target of 0 can stand for none and is left out.
        putUnless(entry, "to", action.target);
        putUnless(entry, "part", action.part);
        putUnless(entry, "label", action.label);
        // The first push_back creates the array, so a timeline without actions has no "actions"
        // key.
        json["actions"].push_back(entry);
    }
    return json;
}

Json jsonOf(const TextField& field) {
    Json json = {{"text", field.text},    {"family", field.family},         {"size", field.size},
                 {"width", field.width},  {"lineHeight", field.lineHeight}, {"lines", field.lines},
                 {"colour", field.colour}};
    putUnless(json, "anchor", field.anchor);
    putUnless(json, "bold", field.bold);
    putUnless(json, "letterSpacing", field.letterSpacing);
    putUnless(json, "middle", field.middle);
    putUnless(json, "input", field.input);
    putUnless(json, "outlineWidth", field.outlineWidth);
    putUnless(json, "outlineColour", field.outlineColour);
    // Tested for presence, not against a usual value, so that a gradient to colour 0 is written
    // too.
    if (field.gradient) json["gradient"] = *field.gradient;
    if (const auto& shadow = field.shadow) json["shadow"] = {shadow->dx, shadow->dy, shadow->blur, shadow->colour};
    return json;
}

class PartWriter {
public:
    PartWriter(const Manifest& manifest, const Catalogue& catalogue) : _manifest(manifest), _catalogue(catalogue) {}

    Json write(const Part& part) const {
        Json json = Json::object();
        putUnless(json, "name", part.name);
        putUnless(json, "alpha", part.alpha, 1);
        putUnless(json, "hidden", part.hidden);
        putUnless(json, "add", part.additive);
        putUnless(json, "shownOn", part.shown);
        if (part.bounds) json["bounds"] = jsonOf(*part.bounds);
        if (part.mask) json["mask"] = jsonOf(*part.mask);
        // Leaves before putMotion, which withField calls itself, and before the picture, clip,
        // timeline and children, which are not written for a field.
        if (part.field) return withField(json, part);

        putMotion(json, part.placement, part.tracks);
        if (part.layer) {
            // Pictures are found by the address of their layer, so the parts must not be copied or
            // moved between baking and writing. `at` throws for a layer without a picture; the
            // loop over the children below skips such layers.
            const auto& picture = _manifest.pictures.at(&*part.layer);
            json["picture"] = picture.file;
            json["area"] = jsonOf(picture.area);
        }
        if (!part.clip.empty()) json["clip"] = _catalogue.clipOf(part).className;
        if (part.timeline) json["timeline"] = jsonOf(*part.timeline);
        for (const auto& child : part.children)
            if (!child.layer || _manifest.pictures.contains(&*child.layer)) json["parts"].push_back(write(child));
        return json;
    }

private:
    static void putMotion(Json& json, const Placement& placement, const Tracks& tracks) {
        putUnless(json, "x", placement.x);
        putUnless(json, "y", placement.y);
        putUnless(json, "scaleX", placement.scaleX, 1);
        putUnless(json, "scaleY", placement.scaleY, 1);
        putUnless(json, "rotation", placement.rotation);
        // A key becomes an array of frame, value and ease, such as [10, 0.5, "quadOut"].
        for (const auto& [property, keyframes] : tracks)
            for (const auto& key : keyframes) json["tracks"][property].push_back({key.frame, key.value, key.ease});
    }

    // In the game a field's origin is its top left corner. One that turns or scales does so about the origin that it
    // has in the SVG, by way of a nameless group.
    static Json withField(Json json, const Part& part) {
        const auto& field = *part.field;
        const auto& placement = part.placement;
        json["field"] = jsonOf(field);
        // Keys for scale or rotation call for the group even if the part is upright at rest.
        const bool keyed =
            part.tracks.contains("scaleX") || part.tracks.contains("scaleY") || part.tracks.contains("rotation");
        if (!keyed && placement.scaleX == 1 && placement.scaleY == 1 && placement.rotation == 0) {
            putMotion(json, {placement.x + field.left, placement.y + field.top}, part.tracks);
            return json;
        }
        // A field with left -40 in a part at x 100 that is turned by 30 becomes a group at x 100
        // with rotation 30, which holds the field at x -40.
        putMotion(json, {field.left, field.top}, {});
        Json group = {{"parts", Json::array({json})}};
        putMotion(group, placement, part.tracks);
        return group;
    }

    const Manifest& _manifest;
    const Catalogue& _catalogue;
};

} // namespace

std::string Manifest::json(const Catalogue& catalogue) const {
    Json json = {{"format", FORMAT}};
    // The keys below appear with their first entry, so a manifest without sounds has no "sounds".
    for (const auto& [name, clip] : clips) json["clips"][name] = PartWriter(*this, catalogue).write(clip->root);
    for (const auto& [name, sound] : sounds) json["sounds"][name] = {{"file", sound.file}, {"length", sound.lengthMs}};
    for (const auto& [file, font] : fonts)
        json["fonts"].push_back({{"family", font.family}, {"bold", font.bold}, {"file", file}});
    return json.dump();
}

} // namespace vevizir::pack
