/*
 * Checks that downloaded packages and pictures are kept on the device and fetched again only when
 * their version changes or the kept file is damaged. The fixture answers for the asset host in the
 * server's place, so the number of intercepted requests tells whether a load came from the cache
 * or from the network. The last test runs against the local server instead and looks at the names
 * of the cached posters over several launches.
 */
#include "engine/storage/Files.h"
#include "game/service/ServiceTest.h"
#include "game/service/asset/CachedPicture.h"

namespace vevizir {
namespace {

using namespace testing;

using Persistence = MobilePersistenceService;

// Opens the inherited members to the tests and counts completed loads.
class PackageLoader final : public HTTPAssetServiceAbstract {
public:
    using HTTPAssetServiceAbstract::domain;
    using HTTPAssetServiceAbstract::requestCached;
    int loads = 0;

private:
    void handleLoadComplete() override { ++loads; }
};

class AssetCache : public ServiceTest {
protected:
    static constexpr auto ADDRESS = "http://assets.test/paris.pkg?v=2";
    // The name that a package from `ADDRESS` is kept under: the last part of the address, with `_`
    // in place of `?`.
    static constexpr auto NAME = "paris.pkg_v=2";

    AssetCache() {
        launch();
        overhear({ClientEvent::HTTP_REQUEST_ERROR});
        answer("assets.test", {package});
    }

    // Whether the package opened.
    bool load(const std::string& address = ADDRESS) {
        // A new loader and an empty domain for each load, so that neither the count nor the class
        // can be left over from an earlier one.
        const auto loader = context().injector.make<PackageLoader>();
        loader->requestCached(address, std::make_shared<ClassDomain>());
        wait(100ms);
        return loader->loads == 1 && loader->domain()->hasClass("GenericWelcome");
    }

    const std::string package = readFile(app::shareFolder() / "builtin.pkg").value();
};

TEST_F(AssetCache, APackageIsDownloadedOnceForEachVersion) {
    EXPECT_TRUE(load());
    EXPECT_TRUE(load());
    EXPECT_THAT(intercepted, SizeIs(1));
    EXPECT_TRUE(Persistence::getLocalAssetUrl(NAME));

    EXPECT_TRUE(load("http://assets.test/paris.pkg?v=3"));
    EXPECT_THAT(intercepted, SizeIs(2));
}

TEST_F(AssetCache, ACutOffFileIsReplaced) {
    Persistence::saveAsset(NAME, package.substr(0, package.size() / 2), ADDRESS);
    EXPECT_TRUE(load());
    EXPECT_TRUE(load());
    EXPECT_THAT(intercepted, SizeIs(1));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AssetCache, APackageThatCannotBeHadIsReportedAndNotKept) {
    // One download fails outright; the other arrives but holds a web page instead of a package.
    for (const HttpAnswer& mishap : {HttpAnswer::failed("404"), HttpAnswer{"<html>"}}) {
        Persistence::saveAsset(NAME, "damaged", ADDRESS);
        answer("assets.test", mishap);
        EXPECT_FALSE(load());
        EXPECT_THAT(takeHeard(), SizeIs(1));
        EXPECT_FALSE(Persistence::getLocalAssetUrl(NAME));
    }
    EXPECT_THAT(intercepted, SizeIs(2));
}

TEST_F(AssetCache, APackageThatCannotBeSavedLoadsAllTheSame) {
    // The last part of these addresses is `..`, empty or a path with a backslash, so nothing is
    // kept and both loads have to go to the network.
    for (const char* address : {"http://assets.test/..", "http://assets.test/", "http://assets.test/..\\x.pkg"}) {
        intercepted.clear();
        EXPECT_TRUE(load(address) && load(address)) << address;
        EXPECT_THAT(intercepted, SizeIs(2)) << address;
    }
}

TEST_F(AssetCache, ADamagedPictureIsFetchedAnewWithoutAFailure) {
    // The damaged entry is saved first because its path gives the folder for the screenshot, which
    // then serves as a sound picture to answer with.
    const std::string file = (game().storage.cache.save("sale.png?v=1", "damaged").parent_path() / "shot.png").string();
    shot(file);
    answer("assets.test", {readFile(file).value()});

    for (int visit = 0; visit < 2; ++visit) {
        const auto picture = std::make_shared<CachedPicture>();
        picture->listen(*picture, PictureEvent::FAILED, [] { ADD_FAILURE(); });
        picture->load("http://assets.test/sale.png?v=1");
        wait(100ms);
        EXPECT_TRUE(picture->loader().image());
    }
    EXPECT_THAT(intercepted, SizeIs(1));
}

// A server that gives its posters new versions at each launch, as it may whenever its art changes.
TEST_F(ServiceTest, ANewVersionOfAFileReplacesTheOlderInTheCache) {
    std::vector<std::string> first;
    for (const char* version : {"?v=launch1", "?v=launch2", "?v=launch3"}) {
        if (!first.empty()) quit();
        // Puts the launch into the versions that the server sends, so `?v=5` becomes
        // `?v=launch15`.
        game().http.tamper = [version](const HttpRequest&, HttpAnswer& answer) {
            answer.body = replaceAll(answer.body, "?v=", version);
        };
        enterLobby();
        wait(2s);
        std::vector<std::string> names = game().storage.cache.names();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("poster_"); });
        EXPECT_THAT(names, Each(HasSubstr(version)));
        if (first.empty()) first = names;
        // As many posters as after the first launch, all of the present version: the older files
        // are gone and not merely joined by new ones.
        EXPECT_EQ(names.size(), first.size());
    }
    // `Each` also holds for an empty list, so without this the test could pass with no posters at
    // all.
    EXPECT_THAT(first, Not(IsEmpty()));
}

} // namespace
} // namespace vevizir
