#include "app/Options.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Loop.h"
#include "engine/display/ClassDomain.h"
#include "engine/json/Json.h"
#include "engine/package/Archive.h"
#include "engine/package/Package.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <sndfile.hh>

namespace vevizir::slot {
namespace {

using namespace testing;

// Every sound of a package that the game comes with, by its class.
std::vector<std::string> soundsOf(const std::filesystem::path& package) {
    Archive archive(package);
    std::vector<std::string> names;
    for (const auto& [name, sound] : Json::parse(archive.read("manifest.json", 8 << 20))["sounds"].members())
        names.push_back(name);
    return names;
}

// Silence in Ogg Vorbis at the device's rate, as long as that: a few kilobytes.
std::shared_ptr<const std::string> silenceAsOgg(Millis length) {
    constexpr int RATE = 44100;
    const TemporaryFolder folder;
    const std::string file = folder.path() / "silence.ogg";
    {
        SndfileHandle out(file, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, RATE);
        const std::vector<float> second(RATE);
        const auto samples = static_cast<sf_count_t>(std::chrono::duration<double>(length).count() * RATE);
        for (sf_count_t written = 0; written < samples; written += RATE)
            out.write(second.data(), std::min<sf_count_t>(RATE, samples - written));
    }
    std::ifstream in(file, std::ios::binary);
    return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A destination plays its sounds over the built-in ones, which stay decoded from one destination to the next. `more`
// are played first, as a destination's own.
void expectAllHeardTogether(const std::vector<std::shared_ptr<Sound>>& more) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Loop loop;
    Mixer mixer(Mixer::Output::device);
    ASSERT_TRUE(mixer.audible());
    const std::filesystem::path builtInPackage = app::shareFolder() / "builtin.pkg";
    const auto builtIn = std::make_shared<ClassDomain>();
    openInstalledPackage(builtInPackage, *builtIn);

    for (const auto& package : std::filesystem::directory_iterator(app::shareFolder() / "assets" / "packages")) {
        SCOPED_TRACE(package.path().filename());
        const auto destination = std::make_shared<ClassDomain>(builtIn);
        openInstalledPackage(package.path(), *destination);
        internal::CaptureStderr();
        for (const auto& sound : more) mixer.play(sound)->stop();
        for (const auto& of : {builtInPackage, package.path()}) {
            for (const auto& name : soundsOf(of)) mixer.play(destination->sound(name))->stop();
        }
        EXPECT_EQ(internal::GetCapturedStderr(), "") << "every sound is heard";
        destination->unload();
    }
}

TEST(PackagedSoundsTest, AllOfTheBuiltInPackageAndOfAnyOneDestinationAreDecodedTogether) {
    expectAllHeardTogether({});
}

// Decoded once, and held from one destination to the next.
TEST(PackagedSoundsTest, SoAreTheyWithTheLongestSoundThatAPackageMayHold) {
    const Millis longest = Sound::LENGTH_LIMIT - 1ms;
    expectAllHeardTogether({std::make_shared<Sound>("Longest", silenceAsOgg(longest), longest)});
}

} // namespace
} // namespace vevizir::slot
