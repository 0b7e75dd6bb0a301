#pragma once

#include "engine/core/Current.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vevizir::inline engine {

class ClassDomain;
class Font;
class FontMeasures;
class Sound;
struct ClipDefinition;

// What a clip is made from: its description, and the domain in which its nested clips are found.
struct ClipClass {
    std::string name; // empty for a group inside a clip
    std::shared_ptr<const ClipDefinition> definition;
    std::shared_ptr<const ClassDomain> domain;
};

// The clips, sounds and fonts of the packages opened into it, by name. What it lacks is looked up in its parent.
// Always held by a shared_ptr.
class ClassDomain : public std::enable_shared_from_this<ClassDomain> {
public:
    explicit ClassDomain(std::shared_ptr<const ClassDomain> parent = nullptr) : _parent(std::move(parent)) {}

    void addClip(const std::string& className, ClipDefinition definition);
    void addClip(const std::string& className, std::shared_ptr<const ClipDefinition> definition);
    void addSound(const std::string& className, std::shared_ptr<Sound> sound);
    // Fails when the bytes are no font. Fonts of the same bytes may share them and what they measure.
    void addFont(const std::string& family, bool bold, std::shared_ptr<const std::string> bytes,
                 std::shared_ptr<FontMeasures> measures = nullptr);

    // Holds what the classes were read from (a package's contents) until the domain is unloaded.
    void hold(std::shared_ptr<const void> source) {
        if (std::ranges::find(_sources, source) == _sources.end()) _sources.push_back(std::move(source));
    }

    bool hasClass(std::string_view className) const;

    // These fail for an unknown name. A family that lacks the weight gives its other one.
    ClipClass clip(std::string_view className) const;
    std::shared_ptr<Sound> sound(std::string_view className) const;
    std::shared_ptr<Font> font(std::string_view family, bool bold) const;

    // Stops this domain's sounds and forgets its classes. Clips already made live on.
    void unload();

private:
    template <class Value>
    using ByName = std::map<std::string, std::shared_ptr<Value>, std::less<>>;

    std::shared_ptr<const ClassDomain> _parent;
    ByName<const ClipDefinition> _clips;
    ByName<Sound> _sounds;
    ByName<Font> _regularFonts;
    ByName<Font> _boldFonts;
    std::vector<std::shared_ptr<const void>> _sources;
};

// The domain of the built-in package, and the parent of every other.
class ApplicationDomain : public Current<ApplicationDomain> {
public:
    static const std::shared_ptr<ClassDomain>& get() { return current()._domain; }
    static std::shared_ptr<ClassDomain> makeChild() { return std::make_shared<ClassDomain>(get()); }

private:
    std::shared_ptr<ClassDomain> _domain = std::make_shared<ClassDomain>();
};

} // namespace vevizir::inline engine
