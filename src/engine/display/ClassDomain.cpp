/*
 * Keeps clips, sounds and fonts by name and answers a lookup from its own maps first, then from
 * its parent, and so on upward. The nearest entry wins, so a child can override a name of its
 * parent. A name that the last domain in the chain lacks is a failure.
 */
#include "engine/display/ClassDomain.h"

#include "engine/audio/Sound.h"
#include "engine/display/ClipDefinition.h"
#include "engine/display/text/Font.h"

namespace vevizir::inline engine {

void ClassDomain::addClip(const std::string& className, ClipDefinition definition) {
    addClip(className, std::make_shared<const ClipDefinition>(std::move(definition)));
}

void ClassDomain::addClip(const std::string& className, std::shared_ptr<const ClipDefinition> definition) {
    // A name added again replaces the entry, while clips made earlier keep the description they
    // hold.
    _clips[className] = std::move(definition);
}

void ClassDomain::addSound(const std::string& className, std::shared_ptr<Sound> sound) {
    _sounds[className] = std::move(sound);
}

void ClassDomain::addFont(const std::string& family, bool bold, std::shared_ptr<const std::string> bytes,
                          std::shared_ptr<FontMeasures> measures) {
    if (!measures) measures = std::make_shared<FontMeasures>();
    (bold ? _boldFonts : _regularFonts)[family] = std::make_shared<Font>(std::move(bytes), std::move(measures));
}

bool ClassDomain::hasClass(std::string_view className) const {
    // Fonts do not count as classes here.
    return _clips.contains(className) || _sounds.contains(className) || (_parent && _parent->hasClass(className));
}

ClipClass ClassDomain::clip(std::string_view className) const {
    if (const auto found = _clips.find(className); found != _clips.end()) {
        // Hands out the domain where the clip was found, which may be a parent of the one asked,
        // so its nested clips are looked up from there.
        return {found->first, found->second, shared_from_this()};
    }
    if (!_parent) fail("there is no clip {}", className);
    return _parent->clip(className);
}

std::shared_ptr<Sound> ClassDomain::sound(std::string_view className) const {
    if (const auto found = _sounds.find(className); found != _sounds.end()) return found->second;
    if (!_parent) fail("there is no sound {}", className);
    return _parent->sound(className);
}

std::shared_ptr<Font> ClassDomain::font(std::string_view family, bool bold) const {
    // Both weights are tried here before the parent: asked for bold, a domain with only the
    // regular font gives that, even if its parent has the bold one.
    for (const bool weight : {bold, !bold}) {
        const ByName<Font>& fonts = weight ? _boldFonts : _regularFonts;
        if (const auto found = fonts.find(family); found != fonts.end()) return found->second;
    }
    if (!_parent) fail("there is no font {}", family);
    return _parent->font(family, bold);
}

void ClassDomain::unload() {
    // Callers of sound() may still hold these, so clearing the map alone would not stop them.
    for (const auto& [className, sound] : _sounds) sound->stop();
    _sounds.clear();
    _clips.clear();
    _regularFonts.clear();
    _boldFonts.clear();
    _sources.clear();
}

} // namespace vevizir::inline engine
