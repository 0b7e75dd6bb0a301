#include "app/Options.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/core/Loop.h"
#include "engine/json/Json.h"
#include "engine/package/Archive.h"
#include "engine/package/Package.h"
#include "engine/storage/Files.h"
#include "fuzz/Target.h"

#include <cstdlib>

namespace vevizir::fuzz {
namespace {

// What every input says of its length; it may decode to a little more.
constexpr Millis DECLARED = 3s;
constexpr std::size_t LONGEST_SEED = 64 * 1024; // the most that the fuzzer hands in

// Without a sound card, a device that plays into nothing, which the sounds are still decoded for.
Mixer::Output dummyDevice() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return Mixer::Output::device;
}

// Ogg Vorbis, decoded for the sound device as a package's sound is when it is first played.
class SoundTarget final : public Target {
public:
    // The built-in package's short sounds.
    std::vector<std::string> seeds() override {
        const std::string builtin = readFile(app::shareFolder() / "builtin.pkg").value();
        Archive archive{std::string_view(builtin)};
        const Json manifest = Json::parse(archive.read("manifest.json", MAX_PACKAGE_BYTES));
        std::vector<std::string> sounds;
        for (const auto& [name, sound] : manifest["sounds"].members()) {
            if (Millis(sound["length"].number()) > DECLARED) continue;
            std::string bytes = archive.read(sound["file"].text(), MAX_PACKAGE_BYTES);
            if (bytes.size() <= LONGEST_SEED) sounds.push_back(std::move(bytes));
        }
        return sounds;
    }

    void run(const std::string& bytes) override {
        _mixer.play(std::make_shared<Sound>("Fuzzed", std::make_shared<const std::string>(bytes), DECLARED));
        _mixer.stopAll();
    }

private:
    Loop _loop;
    Mixer _mixer{dummyDevice()};
};

} // namespace

std::unique_ptr<Target> soundTarget() {
    return std::make_unique<SoundTarget>();
}

} // namespace vevizir::fuzz
