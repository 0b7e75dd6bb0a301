#include "engine/storage/Files.h"
#include "game/service/ServiceTest.h"
#include "game/service/asset/CachedPicture.h"

namespace vevizir {
namespace {

using namespace testing;

using Persistence = MobilePersistenceService;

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
    static constexpr auto NAME = "paris.pkg_v=2";

    AssetCache() {
        launch();
        overhear({ClientEvent::HTTP_REQUEST_ERROR});
        answer("assets.test", {package});
    }

    // Whether the package opened.
    bool load(const std::string& address = ADDRESS) {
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
    Persistence::saveAsset(NAME, package.substr(0, package.size() / 2));
    EXPECT_TRUE(load());
    EXPECT_TRUE(load());
    EXPECT_THAT(intercepted, SizeIs(1));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AssetCache, APackageThatCannotBeHadIsReportedAndNotKept) {
    for (const HttpAnswer& mishap : {HttpAnswer::failed("404"), HttpAnswer{"<html>"}}) {
        Persistence::saveAsset(NAME, "damaged");
        answer("assets.test", mishap);
        EXPECT_FALSE(load());
        EXPECT_THAT(takeHeard(), SizeIs(1));
        EXPECT_FALSE(Persistence::getLocalAssetUrl(NAME));
    }
    EXPECT_THAT(intercepted, SizeIs(2));
}

TEST_F(AssetCache, APackageThatCannotBeSavedLoadsAllTheSame) {
    for (const char* address : {"http://assets.test/..", "http://assets.test/", "http://assets.test/..\\x.pkg"}) {
        intercepted.clear();
        EXPECT_TRUE(load(address) && load(address)) << address;
        EXPECT_THAT(intercepted, SizeIs(2)) << address;
    }
}

TEST_F(AssetCache, ADamagedPictureIsFetchedAnewWithoutAFailure) {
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

} // namespace
} // namespace vevizir
