#include "engine/package/Package.h"

#include "engine/audio/Sound.h"
#include "engine/core/Failure.h"
#include "engine/display/ClassDomain.h"
#include "engine/display/text/Font.h"
#include "engine/json/Json.h"
#include "engine/package/Archive.h"
#include "engine/package/ClipReader.h"

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <unordered_map>

namespace vevizir::inline engine {
namespace {

constexpr int FORMAT = 1;
constexpr std::size_t MAX_MANIFEST_BYTES = 8 * 1024 * 1024;
constexpr std::size_t MAX_SOUND_BYTES = 16 * 1024 * 1024;
constexpr std::size_t MAX_FONT_BYTES = 16 * 1024 * 1024;
constexpr std::size_t MAX_FONTS = 32;
constexpr Millis MAX_SOUND_LENGTH = 10min;

// Shared, once read, with every domain that the package is opened into.
using Clips = std::map<std::string, std::shared_ptr<const ClipDefinition>>;

// Refuses clips that could not be made: those that hold themselves or an unknown clip, and those that multiply into
// more objects than any screen needs.
class NestingCheck {
public:
    NestingCheck(const Clips& clips, const ClassDomain& domain) : _clips(clips), _domain(domain) {}

    void check(const ClipDefinition& clip, int depth = 0) {
        if (depth > MAX_DEPTH) fail("the package's clips nest too deeply, or hold themselves");
        for (const auto& part : clip.parts) {
            if (++_objects > MAX_OBJECTS) fail("the package's clips hold too many objects");
            if (const auto* group = std::get_if<ClipDefinition>(&part.content)) check(*group, depth + 1);
            if (const auto* nested = std::get_if<NestedClipDefinition>(&part.content))
                check(definitionOf(nested->className), depth + 1);
        }
    }

private:
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_OBJECTS = 500'000; // in one instance of every clip

    const ClipDefinition& definitionOf(const std::string& className) const {
        const auto own = _clips.find(className);
        return *(own != _clips.end() ? own->second : _domain.clip(className).definition);
    }

    const Clips& _clips;
    const ClassDomain& _domain;
    int _objects = 0;
};

Clips readClips(const Json& manifest, Archive& archive, const ClassDomain& domain) {
    Clips clips;
    ClipReader reader(archive);
    for (const auto& [name, clip] : manifest["clips"].members())
        clips[name] = std::make_shared<const ClipDefinition>(reader.read(clip));
    NestingCheck nesting(clips, domain);
    for (const auto& [name, clip] : clips) nesting.check(*clip);
    return clips;
}

// The bytes of sounds and fonts are shared by every domain that the package is opened in.
struct SoundFile {
    std::string name;
    std::shared_ptr<const std::string> bytes;
    Millis length;
};

std::vector<SoundFile> readSounds(const Json& manifest, Archive& archive) {
    std::vector<SoundFile> sounds;
    for (const auto& [name, sound] : manifest["sounds"].members()) {
        const Millis length(sound["length"].number());
        if (!(length > 0ms && length < MAX_SOUND_LENGTH)) fail("the sound \"{}\" has no proper length", name);
        sounds.push_back(
            {name, std::make_shared<const std::string>(archive.read(sound["file"].text(), MAX_SOUND_BYTES)), length});
    }
    return sounds;
}

struct FontFile {
    std::string family;
    bool bold;
    std::shared_ptr<const std::string> bytes;
    std::shared_ptr<FontMeasures> measures; // shared by the fonts that every domain makes of it
};

std::vector<FontFile> readFonts(const Json& manifest, Archive& archive) {
    std::vector<FontFile> fonts;
    // Whether bytes are a font shows only on adding them, so they are tried where a failure leaves no trace.
    const auto trial = std::make_shared<ClassDomain>();
    for (const Json& entry : manifest["fonts"]) {
        if (fonts.size() == MAX_FONTS) fail("the package has too many fonts");
        FontFile font{entry["family"].text(), entry["bold"].flag(),
                      std::make_shared<const std::string>(archive.read(entry["file"].text(), MAX_FONT_BYTES)),
                      std::make_shared<FontMeasures>()};
        trial->addFont(font.family, font.bold, font.bytes, font.measures);
        fonts.push_back(std::move(font));
    }
    return fonts;
}

// What a package holds, read and checked. Its pictures still refer to the archive.
struct Contents {
    Clips clips;
    std::vector<SoundFile> sounds;
    std::vector<FontFile> fonts;
};

std::shared_ptr<const Contents> read(Archive& archive, const ClassDomain& domain) {
    const Json manifest = Json::parse(archive.read("manifest.json", MAX_MANIFEST_BYTES));
    if (manifest["format"].number() != FORMAT) fail("the package has an unknown format");
    auto clips = readClips(manifest, archive, domain);
    auto sounds = readSounds(manifest, archive);
    auto fonts = readFonts(manifest, archive);
    return std::make_shared<const Contents>(Contents{std::move(clips), std::move(sounds), std::move(fonts)});
}

// Fonts and sounds are made anew for each domain, which plays and unloads its own; they share their bytes, and the
// fonts what they measure.
void enter(const Contents& contents, ClassDomain& domain) {
    for (const auto& font : contents.fonts) domain.addFont(font.family, font.bold, font.bytes, font.measures);
    for (const auto& [name, clip] : contents.clips) domain.addClip(name, clip);
    for (const auto& sound : contents.sounds) {
        domain.addSound(sound.name, std::make_shared<Sound>(sound.name, sound.bytes, sound.length));
    }
}

// Packages as they were read, so that each is read only once: the game opens a destination's package at every visit,
// and a program that makes one game after another (a test, the driver) opens the built-in package each time. A package
// that came with the game is known by its path, size and time of change; a downloaded one by its very bytes.
class ReadPackages {
public:
    std::shared_ptr<const Contents> installed(const std::filesystem::path& file, const ClassDomain& domain) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        const auto changed = std::filesystem::last_write_time(file, error);
        // A file that cannot be looked at is left for reading to report.
        if (error) return read(*std::make_shared<Archive>(file), domain);
        const std::string key = fmt::format("{}\n{}\n{}", std::filesystem::absolute(file).string(), size,
                                            changed.time_since_epoch().count());
        return recall(_installed, key, domain, [&] { return read(*std::make_shared<Archive>(file), domain); });
    }

    std::shared_ptr<const Contents> downloaded(std::string_view bytes, const ClassDomain& domain) {
        return recall(_downloaded, bytes, domain, [&] { return read(*std::make_shared<Archive>(bytes), domain); });
    }

private:
    static constexpr std::size_t MOST_BYTES = 64 << 20; // of keys; what the archives hold is about as much again

    // Looked up by a view of the key, since a downloaded package's key is the whole of its bytes.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using Kept = std::unordered_map<std::string, std::shared_ptr<const Contents>, KeyHash, std::equal_to<>>;

    std::shared_ptr<const Contents> recall(Kept& packages, std::string_view key, const ClassDomain& domain,
                                           const std::function<std::shared_ptr<const Contents>()>& readAnew) {
        {
            const std::scoped_lock lock(_mutex);
            if (const auto kept = packages.find(key); kept != packages.end()) {
                // Its clips may hold clips of the domain, which need not be the one that it was first read for.
                NestingCheck nesting(kept->second->clips, domain);
                for (const auto& [name, clip] : kept->second->clips) nesting.check(*clip);
                return kept->second;
            }
        }
        std::shared_ptr<const Contents> contents = readAnew();
        const std::scoped_lock lock(_mutex);
        if (_bytes + key.size() > MOST_BYTES) _installed.clear(), _downloaded.clear(), _bytes = 0;
        if (packages.try_emplace(std::string(key), contents).second) _bytes += key.size();
        return contents;
    }

    std::mutex _mutex;
    Kept _installed;
    Kept _downloaded;
    std::size_t _bytes = 0;
};

ReadPackages readPackages;

} // namespace

void openPackage(std::string_view bytes, ClassDomain& domain) {
    enter(*readPackages.downloaded(bytes, domain), domain);
}

void openInstalledPackage(const std::filesystem::path& file, ClassDomain& domain) {
    enter(*readPackages.installed(file, domain), domain);
}

} // namespace vevizir::inline engine
