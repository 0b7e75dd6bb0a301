#include "app/Options.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Loop.h"
#include "engine/display/ClassDomain.h"
#include "engine/json/Json.h"
#include "engine/package/Archive.h"
#include "engine/package/Package.h"

#include <cstdlib>
#include <gmock/gmock.h>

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

// A destination plays its sounds over the built-in ones, which stay decoded from one destination to the next.
TEST(PackagedSoundsTest, AllOfTheBuiltInPackageAndOfAnyOneDestinationAreDecodedTogether) {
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
        for (const auto& of : {builtInPackage, package.path()}) {
            for (const auto& name : soundsOf(of)) mixer.play(destination->sound(name))->stop();
        }
        EXPECT_EQ(internal::GetCapturedStderr(), "") << "every sound is heard";
        destination->unload();
    }
}

} // namespace
} // namespace vevizir::slot
