/*
 * Turns the JSON of a clip into a tree of definitions, and fails at the first value that is out of
 * bounds. `read` starts at the outermost group; from there `readGroup` and `readPart` call each
 * other down the tree, handing on the length of the timeline that frame numbers are checked
 * against. The free functions above them each convert one kind of value and hold the limits. A
 * reader keeps its count of parts and its images from one clip to the next, so one reader should
 * serve all the clips of a package.
 */
#include "engine/package/ClipReader.h"

#include "engine/core/Failure.h"
#include "engine/json/Json.h"
#include "engine/package/Archive.h"

#include <algorithm>

namespace vevizir::inline engine {
namespace {

// Counted over everything that one reader reads, not for each clip.
constexpr int MAX_PARTS = 100'000;
constexpr int MAX_FRAMES = 10'000;
constexpr std::size_t MAX_PICTURE_BYTES = 32 * 1024 * 1024;
constexpr std::size_t MAX_TEXT_BYTES = 10'000;
constexpr double MAX_COORDINATE = 100'000;
constexpr double MAX_FONT_SIZE = 500;
constexpr double MAX_TEXT_EFFECT = 100; // outline, shadow and letter spacing, in stage pixels
constexpr int MAX_LINES = 200;
// Between baselines, in font sizes. Much closer, the count of the lines that fit a field would pass what a count holds.
constexpr double MIN_LINE_HEIGHT = 0.1;
constexpr double MAX_LINE_HEIGHT = 10;

double numberWithin(const Json& value, double least, double most) {
    const double number = value.number();
    // Written as a negated "within" rather than as two "outside" tests, so that NaN, for which
    // every comparison is false, is refused too.
    if (!value.isNumber() || !(number >= least && number <= most)) fail("a number in the package is out of range");
    return number;
}

// Only an absent value gives `usual`, which is not itself checked; one that is present but is no
// number fails.
double signedOr(const Json& value, double usual, double limit = MAX_COORDINATE) {
    return value.isAbsent() ? usual : numberWithin(value, -limit, limit);
}

// Counts and frame numbers start at 1, and a fraction is cut off: 2.7 becomes 2. The range is
// checked before the cast, which would be undefined for a number that no int can hold.
int countOf(const Json& value, int most) {
    return static_cast<int>(numberWithin(value, 1, most));
}

template <class Value>
Value oneOf(const std::string& name, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [known, value] : choices)
        if (known == name) return value;
    fail("the package uses the unknown word \"{}\"", name);
}

std::optional<Rect> rectOf(const Json& box) {
    if (box.isAbsent()) return std::nullopt;
    // The corner may be negative, the two sizes may not. A size of 0 passes here, so a caller that
    // needs an area must check for it.
    return Rect{signedOr(box[0], 0), signedOr(box[1], 0), numberWithin(box[2], 0, MAX_COORDINATE),
                numberWithin(box[3], 0, MAX_COORDINATE)};
}

// From 0xRRGGBBAA.
Colour colourOf(const Json& value) {
    // 0x336699CC gives the colour 0x336699 and, as the cast keeps only the lowest byte, the alpha
    // 0xCC, which is 204.
    Colour colour = Colour::rgb(value.unsignedInteger() >> 8);
    colour.alpha = static_cast<std::uint8_t>(value.unsignedInteger());
    return colour;
}

Timeline timelineOf(const Json& json) {
    using Kind = FrameAction::Kind;
    // The length comes first because every label, action and jump target below is checked against
    // it.
    Timeline timeline{.frames = countOf(json["frames"], MAX_FRAMES)};
    for (const auto& [name, frame] : json["labels"].members())
        timeline.labels.push_back({name, countOf(frame, timeline.frames)});
    // Stable, so that labels on the same frame keep the order in which the manifest's members
    // come.
    std::ranges::stable_sort(timeline.labels, {}, &FrameLabel::frame);

    for (const Json& action : json["actions"]) {
        const auto kind = oneOf<Kind>(action["do"].text(), {{"stop", Kind::stop},
                                                            {"goto", Kind::jump},
                                                            {"show", Kind::show},
                                                            {"hide", Kind::hide},
                                                            {"play", Kind::play}});
        // `to` is read for a jump alone; the other kinds get frame 1, which is valid in every
        // timeline.
        timeline.actions.push_back({.frame = countOf(action["frame"], timeline.frames),
                                    .kind = kind,
                                    .jumpTo = kind == Kind::jump ? countOf(action["to"], timeline.frames) : 1,
                                    .part = action["part"].text(),
                                    .label = action["label"].text()});
    }
    return timeline;
}

Track trackOf(const std::string& property, const Json& keyframes, int frames) {
    using enum Track::Property;
    Track track{oneOf<Track::Property>(
        property,
        {{"x", x}, {"y", y}, {"rotation", rotation}, {"scaleX", scaleX}, {"scaleY", scaleY}, {"alpha", alpha}})};
    for (const Json& key : keyframes) {
        const auto ease = easeNamed(key[2].text());
        track.keyframes.push_back({countOf(key[0], frames), signedOr(key[1], 0), require(ease, "a keyframe's ease")});
    }
    // With >= two keys on one frame count as out of order as well: frames 1, 5, 5 are refused.
    // Each keyframe is thus strictly later than the one before.
    const auto isOutOfOrder = [](const Keyframe& one, const Keyframe& next) { return one.frame >= next.frame; };
    if (track.keyframes.empty() || std::ranges::adjacent_find(track.keyframes, isOutOfOrder) != track.keyframes.end())
        fail("the package's keyframes are out of order");
    return track;
}

TextStyle styleOf(const Json& field) {
    TextStyle style{.family = field["family"].text(),
                    .bold = field["bold"].flag(),
                    .size = numberWithin(field["size"], 1, MAX_FONT_SIZE),
                    .letterSpacing = signedOr(field["letterSpacing"], 0, MAX_TEXT_EFFECT),
                    .lineHeight = numberWithin(field["lineHeight"], MIN_LINE_HEIGHT, MAX_LINE_HEIGHT),
                    .colour = colourOf(field["colour"])};
    // 0, a negative number or no anchor leaves the style's default alignment; 0.5 gives the
    // centre, and 1 or more the right.
    if (const double anchor = signedOr(field["anchor"], 0); anchor > 0)
        style.align = anchor < 1 ? TextAlign::centre : TextAlign::right;
    if (field["gradient"].present()) style.gradient = colourOf(field["gradient"]);
    // The width decides whether there is an outline: without it, an outline colour in the manifest
    // is not read.
    if (field["outlineWidth"].present()) {
        style.outlineWidth = numberWithin(field["outlineWidth"], 0, MAX_TEXT_EFFECT);
        style.outlineColour = colourOf(field["outlineColour"]);
    }
    if (const Json shadow = field["shadow"]; shadow.present())
        style.shadow = {signedOr(shadow[0], 0, MAX_TEXT_EFFECT), signedOr(shadow[1], 0, MAX_TEXT_EFFECT),
                        numberWithin(shadow[2], 0, MAX_TEXT_EFFECT), colourOf(shadow[3])};
    return style;
}

FieldDefinition fieldOf(const Json& field) {
    // Counts bytes, not characters, so text outside ASCII reaches the limit sooner.
    if (field["text"].text().size() > MAX_TEXT_BYTES) fail("a text in the package is too long");
    return {.style = styleOf(field),
            .text = field["text"].text(),
            .width = numberWithin(field["width"], 0, Image::MAX_SIDE),
            .lines = countOf(field["lines"], MAX_LINES),
            .middle = field["middle"].flag(),
            .input = field["input"].flag()};
}

} // namespace

ClipDefinition ClipReader::read(const Json& clip) {
    auto definition = readGroup(clip, 1);
    // The outermost group gets a timeline even when the manifest gives none, whereas an inner
    // group may stay without. Until then its parts were read against a length of 1.
    if (!definition.timeline) definition.timeline.emplace();
    return definition;
}

// `frames` is the length of the timeline around it. The JSON reader has already limited how deep groups can nest.
ClipDefinition ClipReader::readGroup(const Json& group, int frames) {
    ClipDefinition definition{.bounds = rectOf(group["bounds"]), .mask = rectOf(group["mask"])};
    if (group["timeline"].present()) {
        definition.timeline = timelineOf(group["timeline"]);
        // A group's own timeline replaces the surrounding length for its parts. Inside a clip of
        // 20 frames, the parts of a group with 5 frames may name frames 1 to 5, and those of a
        // group without a timeline 1 to 20.
        frames = definition.timeline->frames;
    }
    for (const Json& part : group["parts"]) definition.parts.push_back(readPart(part, frames));
    return definition;
}

PartDefinition ClipReader::readPart(const Json& part, int frames) {
    if (++_parts > MAX_PARTS) fail("the package has too many parts");
    // An alpha outside 0 to 1 is clamped rather than refused, so 1.5 becomes 1; only one beyond
    // the limit for coordinates fails.
    PartDefinition definition{.name = part["name"].text(),
                              .position = {signedOr(part["x"], 0), signedOr(part["y"], 0)},
                              .scaleX = signedOr(part["scaleX"], 1),
                              .scaleY = signedOr(part["scaleY"], 1),
                              .rotation = signedOr(part["rotation"], 0),
                              .alpha = std::clamp(signedOr(part["alpha"], 1), 0.0, 1.0),
                              .hidden = part["hidden"].flag(),
                              .blend = part["add"].flag() ? Blend::add : Blend::normal};
    // These ranges and the tracks below count in the frames of the timeline around the part, even
    // when the part is a group with a timeline of its own.
    for (const Json& range : part["shownOn"])
        definition.shownOn.push_back({countOf(range[0], frames), countOf(range[1], frames)});
    for (const auto& [property, keyframes] : part["tracks"].members())
        definition.tracks.push_back(trackOf(property, keyframes, frames));

    // The first key present decides the kind, so a part with both a picture and a field becomes a
    // picture. One with none of the three is a group, whose bounds, timeline and parts stand in
    // the same JSON object.
    if (part["picture"].present()) definition.content = readPicture(part);
    else if (part["field"].present()) definition.content = fieldOf(part["field"]);
    else if (part["clip"].present())
        definition.content = NestedClipDefinition{part["clip"].text(), rectOf(part["bounds"]), rectOf(part["mask"])};
    else definition.content = readGroup(part, frames);
    return definition;
}

// Parts that show one picture in one place share its image, which is then decoded once.
PictureDefinition ClipReader::readPicture(const Json& part) {
    const auto file = part["picture"].text();
    // `rectOf` gives nothing for an absent value, so the dereference relies on `required` not
    // handing one back.
    const Rect area = *rectOf(part.required("area"));
    if (area.empty()) fail("the package's picture \"{}\" has no size", file);
    // A multimap, because one file may be shown in several areas, each with an image of its own;
    // only an equal area shares.
    for (auto [known, end] = _imagesByFile.equal_range(file); known != end; ++known)
        if (known->second->area() == area) return {known->second};

    // The function holds the archive by shared pointer, so the archive lives as long as an image
    // that may still read from it. This needs an archive that a shared pointer already owns;
    // otherwise `shared_from_this` throws.
    const auto read = [archive = _archive.shared_from_this(), file] { return archive->read(file, MAX_PICTURE_BYTES); };
    // From disk, the image is given the means to read its file; from memory, the bytes are read at
    // once, so that the image does not depend on memory that the caller may release.
    const auto image = _archive.onDisk() ? Image::fromSource(read, area) : Image::fromEncoded(read(), area);
    return {_imagesByFile.emplace(file, image)->second};
}

} // namespace vevizir::inline engine
