#include "engine/package/Package.h"

#include "engine/audio/Sound.h"
#include "engine/core/Current.h"
#include "engine/core/Digest.h"
#include "engine/core/Failure.h"
#include "engine/display/ClassDomain.h"
#include "engine/display/text/Font.h"
#include "engine/json/Json.h"
#include "engine/package/Archive.h"
#include "engine/package/ClipReader.h"

#include <map>
#include <optional>

#include <fmt/format.h>
#include <sys/stat.h>
#include <time.h>

namespace vevizir::inline engine {
namespace {

constexpr int FORMAT = 1;
constexpr std::size_t MAX_MANIFEST_BYTES = 8 * 1024 * 1024;
constexpr std::size_t MAX_SOUND_BYTES = 16 * 1024 * 1024;
constexpr std::size_t MAX_FONT_BYTES = 16 * 1024 * 1024;
constexpr std::size_t MAX_FONTS = 32;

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
        if (!(length > 0ms && length < Sound::LENGTH_LIMIT)) fail("the sound \"{}\" has no proper length", name);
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

} // namespace

// What a package holds, read and checked. Its pictures still refer to the archive.
struct PackageCache::Contents {
    Clips clips;
    std::vector<SoundFile> sounds;
    std::vector<FontFile> fonts;
};

namespace {

using Contents = PackageCache::Contents;

std::shared_ptr<const Contents> read(Archive& archive, const ClassDomain& domain) {
    const Json manifest = Json::parse(archive.read("manifest.json", MAX_MANIFEST_BYTES));
    if (manifest["format"].number() != FORMAT) fail("the package has an unknown format");
    auto clips = readClips(manifest, archive, domain);
    auto sounds = readSounds(manifest, archive);
    auto fonts = readFonts(manifest, archive);
    return std::make_shared<const Contents>(Contents{std::move(clips), std::move(sounds), std::move(fonts)});
}

// Its clips may hold clips of the domain, which need not be the one that it was first read for.
auto checkedFor(const ClassDomain& domain) {
    return [&domain](const Contents& contents) {
        NestingCheck nesting(contents.clips, domain);
        for (const auto& [name, clip] : contents.clips) nesting.check(*clip);
    };
}

// Fonts and sounds are made anew for each domain, which plays and unloads its own; they share their bytes, and the
// fonts what they measure.
void enter(const std::shared_ptr<const Contents>& held, ClassDomain& domain,
           const std::function<void()>& whenDamaged = nullptr) {
    const Contents& contents = *held;
    domain.hold(held);
    for (const auto& font : contents.fonts) domain.addFont(font.family, font.bold, font.bytes, font.measures);
    for (const auto& [name, clip] : contents.clips) domain.addClip(name, clip);
    for (const auto& sound : contents.sounds) {
        domain.addSound(sound.name, std::make_shared<Sound>(sound.name, sound.bytes, sound.length, whenDamaged));
    }
}

// What tells a file's bytes apart without reading them, as the built-in package is tens of megabytes: its place,
// device, inode, size, and the times of change of its bytes and of its status, which no one can set. Nothing when it
// cannot be looked at, or when its status changed so shortly before now that a change within the same tick of the
// file system's clock would leave all of them as they are.
std::optional<std::string> identityOf(const std::filesystem::path& file) {
    struct stat seen {};
    if (stat(file.c_str(), &seen) != 0) return std::nullopt;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    constexpr std::int64_t TICK_NS = 10'000'000; // the longest that the file system's clock stands still
    const auto nanoseconds = [](const timespec& time) {
        return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
    };
    if (nanoseconds(seen.st_ctim) + TICK_NS >= nanoseconds(now)) return std::nullopt;
    return fmt::format("{}\n{} {} {} {} {}", std::filesystem::absolute(file).string(), seen.st_dev, seen.st_ino,
                       seen.st_size, nanoseconds(seen.st_mtim), nanoseconds(seen.st_ctim));
}

} // namespace

void openPackage(std::string_view bytes, ClassDomain& domain, const std::function<void()>& whenDamaged) {
    const auto readAnew = [&] { return read(*std::make_shared<Archive>(bytes), domain); };
    PackageCache* cache = Lent<PackageCache>::find();
    enter(cache ? cache->recall("d" + digestOf(bytes), readAnew, checkedFor(domain)) : readAnew(), domain, whenDamaged);
}

void openInstalledPackage(const std::filesystem::path& file, ClassDomain& domain) {
    const auto readAnew = [&] { return read(*std::make_shared<Archive>(file), domain); };
    PackageCache* cache = Lent<PackageCache>::find();
    // A file that cannot be looked at is left for the archive to report.
    const std::optional<std::string> identity = cache ? identityOf(file) : std::nullopt;
    enter(identity ? cache->recall("i" + *identity, readAnew, checkedFor(domain)) : readAnew(), domain);
}

} // namespace vevizir::inline engine
