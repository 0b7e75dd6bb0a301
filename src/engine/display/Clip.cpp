/*
 * Builds a clip's tree of display objects from its description, finds parts in it by path and
 * swaps one part for another. The constructor makes the parts in the description's order and gives
 * each a slot that ties the description to the live object, then jumps to frame 1. Lookups return
 * a slot with the clip that holds it, and a replacement takes over that same slot.
 */
#include "engine/display/Clip.h"

#include "engine/display/Bitmap.h"
#include "engine/display/ClipDefinition.h"
#include "engine/display/TextField.h"

#include <algorithm>
#include <cmath>

// A clip's parts. Its timeline is in Timeline.cpp.
namespace vevizir::inline engine {
namespace {

// Clips of one package may nest those of another, so no single package can rule out a circle.
class NestingGuard {
public:
    NestingGuard() {
        // Tested before counting, because a constructor that throws gets no destructor call and
        // the count would stay raised.
        if (_depth >= MAX_DEPTH) fail("clips are nested too deeply");
        ++_depth;
    }
    ~NestingGuard() { --_depth; }

private:
    static constexpr int MAX_DEPTH = 64;
    // Counts the clip constructors now on the stack; the 65th level fails. The count is shared by
    // all threads, so clips must be built on one.
    static inline int _depth = 0;
};

struct PartMaker {
    using Made = std::shared_ptr<DisplayObject>;

    Made operator()(const ClipDefinition& group) const {
        // The pointer aims at the group but shares ownership of the whole description around it,
        // which therefore lives as long as the group's clip.
        return std::make_shared<Clip>(ClipClass{{}, {owner.definition, &group}, owner.domain});
    }
    Made operator()(const PictureDefinition& picture) const { return std::make_shared<Bitmap>(picture.image); }
    Made operator()(const FieldDefinition& field) const { return std::make_shared<TextField>(field); }
    Made operator()(const NestedClipDefinition& nested) const {
        auto clip = std::make_shared<Clip>(require(owner.domain, "the clip's domain").clip(nested.className));
        // Without bounds or a mask of its own, the nesting leaves those that the clip's
        // constructor took from its description.
        if (nested.bounds) clip->fixedBounds = nested.bounds;
        if (nested.mask) clip->mask = nested.mask;
        return clip;
    }

    const ClipClass& owner;
};

} // namespace

Clip::Clip(std::string_view className) : Clip(ApplicationDomain::get()->clip(className)) {}

Clip::Clip(ClipClass clipClass) : _class(std::move(clipClass)) {
    // Must last for the whole constructor, since addPart builds the nested clips inside it.
    const NestingGuard guard;
    const ClipDefinition& definition = require(_class.definition, "the clip's description");
    fixedBounds = definition.bounds;
    mask = definition.mask;
    _slots.reserve(definition.parts.size());
    for (const PartDefinition& part : definition.parts) addPart(part);
    jump(1, true);
}

Clip::~Clip() = default;

TextField& Clip::field(std::string_view path) const {
    return partAs<TextField>(path);
}

const std::string& Clip::className() const {
    return _class.name.empty() ? Sprite::className() : _class.name;
}

void Clip::addPart(const PartDefinition& definition) {
    std::shared_ptr<DisplayObject> object = std::visit(PartMaker{_class}, definition.content);
    object->name = definition.name;
    object->moveTo(definition.position.x, definition.position.y);
    object->scaleX = definition.scaleX;
    object->scaleY = definition.scaleY;
    object->rotation = definition.rotation;
    object->alpha = definition.alpha;
    object->visible = !definition.hidden;
    object->blend = definition.blend;

    auto* clip = dynamic_cast<Clip*>(object.get());
    if (clip) clip->_mereDrawing = definition.name.empty() || definition.blend == Blend::add;
    addChild(object);
    // The slot points into the description that _class keeps alive. NaN equals no number, so no
    // track starts with what looks like a real value.
    _slots.push_back({&definition, std::move(object), clip, std::vector<double>(definition.tracks.size(), NAN)});
}

Clip::Found Clip::findPart(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // An empty name would otherwise match unnamed parts. A path that begins with a slash finds
    // nothing either.
    if (first.empty()) return {};

    // The first pass looks at this clip and the groups in it, the second also inside nested clips,
    // so a part of this clip wins over one of the same name deeper down.
    Found found = findNamed(first, false);
    if (!found.slot) found = findNamed(first, true);
    if (slash == path.npos) return found;
    // "a/b" looks for "b" inside "a" only; when "a" is missing or is no clip, nothing is found.
    return found.slot && found.slot->clip ? found.slot->clip->findPart(path.substr(slash + 1)) : Found{};
}

Clip::Found Clip::findNamed(std::string_view partName, bool intoNested) const {
    // Finding a part changes nothing; what the caller then does to it is the caller's business.
    auto* self = const_cast<Clip*>(this);
    for (Slot& slot : self->_slots) {
        // Compares the described name, so renaming the live object does not hide it. The result
        // points into _slots and lasts only while that vector does not reallocate.
        if (slot.definition->name == partName) return {self, &slot};
    }
    for (const Slot& slot : _slots) {
        if (!slot.clip || (!intoNested && !slot.clip->_class.name.empty())) continue;
        if (const Found found = slot.clip->findNamed(partName, intoNested); found.slot) return found;
    }
    return {};
}

void Clip::replacePart(std::string_view path, const std::shared_ptr<Clip>& replacement) {
    // The path must lead to a part that is a clip.
    Slot& slot = *findPart(path).slot;
    const Clip& plain = *slot.clip;
    replacement->name = plain.name;
    replacement->moveTo(plain.x, plain.y);
    replacement->scaleX = plain.scaleX;
    replacement->scaleY = plain.scaleY;
    replacement->rotation = plain.rotation;
    // Alpha and visibility combine with the replacement's own: 0.5 and 0.5 give 0.25, and either
    // one can hide it. Position, scale, rotation and blend are overwritten.
    replacement->alpha *= plain.alpha;
    replacement->visible = replacement->visible && plain.visible;
    replacement->blend = plain.blend;
    replacement->_onTimeline = plain._onTimeline;
    if (plain.mask) replacement->mask = plain.mask;
    if (plain.fixedBounds) replacement->fixedBounds = plain.fixedBounds;

    if (Sprite* holder = plain.parent()) {
        const Children& siblings = holder->children();
        // Goes in at the old clip's index before that one is removed, so the drawing order among
        // the siblings is kept.
        holder->addChildAt(replacement, std::ranges::find(siblings, slot.object) - siblings.begin());
        holder->removeChild(*slot.object);
    }
    // Comes after the last use of `plain`, because the slot may hold the last reference to the old
    // clip.
    slot.object = replacement;
    slot.clip = replacement.get();
    if (_class.definition->timeline) pose(_frame);
}

} // namespace vevizir::inline engine
