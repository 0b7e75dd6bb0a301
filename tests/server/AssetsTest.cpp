/*
 * Checks over HTTP which addresses the server gives its pictures and packages, and what
 * downloading them brings. The first test collects addresses from the server's answers and
 * completes them as the game does; the second fills a share folder of its own and follows the
 * addresses of its packages. The last uses AssetVersions alone, without a server.
 */
#include "server/http/Assets.h"
#include "server/ServerTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <set>
#include <thread>

namespace vevizir::server {
namespace {

using Assets = ServerTest;

// The mark must occur in the text, otherwise insert throws std::out_of_range. Only its first
// occurrence counts: "a.png" with ".png" and "_paris" gives "a_paris.png".
std::string insertedBefore(std::string text, const std::string& mark, const std::string& insertion) {
    return text.insert(text.find(mark), insertion);
}

TEST_F(Assets, EveryPictureThatAnAnswerNamesIsServed) {
    server.changePlayer({.level = 3, .oneSpinBeforeLevelUp = true});
    Json answers{spin(Outcome::NoWin)};
    server.changePlayer({.level = 30});
    for (const char* setting :
         {"destinationDataUrl", "badgeInventoryDataUrl", "gameShopInventoryDataUrl", "currencyPackagesDataUrl"})
        answers.push_back(client.get(setting));
    for (daysPassed = 0; daysPassed < 4; ++daysPassed) answers.push_back(client.get("userDataUrl"));
    for (int destination = 1; destination <= 6; ++destination) answers.push_back(client.open(destination));

    // The addresses under /social/ are put in by hand, as they would not pass the filter on
    // /pictures/ below. The set keeps an address once, however often the answers name it.
    std::set<std::string> urls{server.origin() + "/pictures/fb_assets/logo/vevizir_logo_75x75_white_bkg.png"};
    for (const char* person : {"100001/picture", "100030/picture", "null/picture?type=large", "90000001/picture"})
        urls.insert(server.origin() + "/social/" + person);
    for (const Json& value : answers.flatten()) {
        const std::string url = value.is_string() ? value : "";
        if (url.find("/pictures/") == std::string::npos) continue;
        // The client completes these with a destination's name.
        for (const std::string name : {"las_vegas", "paris", "tokyo", "rio_de_janeiro", "egypt", "hawaii"}) {
            // A prefix that ends in "collection_" becomes "collection_paris.png", and
            // "sale_welcome.png" becomes "sale_welcome_paris.png"; neither is requested as it
            // stands.
            if (url.ends_with("collection_")) urls.insert(url + name + ".png");
            else if (url.ends_with("sale_welcome.png") || url.ends_with("sale_level_up.png"))
                urls.insert(insertedBefore(url, ".png", "_" + name));
            else urls.insert(url);
        }
    }
    // Without this, answers that named hardly any pictures would let the loop below pass.
    EXPECT_GT(urls.size(), 100u);
    for (const std::string& url : urls) EXPECT_TRUE(download(url).body.starts_with("\x89PNG")) << url;
}

TEST(AssetFolder, PackagesAreNamedByTheirContentAndNothingElseIsReachable) {
    const TemporaryFolder share;
    const std::filesystem::path packages = share.path() / "assets/packages";
    std::filesystem::copy(SHARE_FOLDER "/world", share.path() / "world", std::filesystem::copy_options::recursive);
    create_directories(packages);
    create_directories(share.path() / "assets/pictures");
    std::ofstream(packages / "las_vegas.pkg") << "first";
    std::ofstream(packages / "bonusgame.pkg") << "bonus";
    std::ofstream(share.path() / "private.png") << "private";

    LocalServer server({.dataFolder = share.path() / "data", .shareFolder = share.path()});
    Client client(server.configUrl());
    client.logIn("createGuestDataUrl");
    // Each call opens the destination anew, so that a changed package shows in the next address.
    // The file on disk is plain las_vegas.pkg, without the suffix that is asked for.
    const auto address = [&] {
        return insertedBefore(client.open(1)["DestinationData"]["AssetsLocation"], ".pkg", "_mobile_android");
    };
    const std::string first = address();
    EXPECT_EQ(download(first).body, "first");
    std::ofstream(packages / "las_vegas.pkg") << "second";
    // An hour past the folder's time, the change shows even if both writes fall within one tick of
    // the clock.
    last_write_time(packages / "las_vegas.pkg", last_write_time(packages) + std::chrono::hours(1));
    EXPECT_NE(address(), first);

    server.forceNextSpin(Outcome::Bonus);
    EXPECT_EQ(download(insertedBefore(client.spin()["bonusGameData"]["assetLocation"], ".pkg", "_android")).body,
              "bonus");

    // private.png does exist, two folders above assets/pictures, so a 404 for it cannot come from
    // a missing file.
    for (const std::string& path :
         std::vector<std::string>{"/packages/paris_assets_mobile_android.pkg", "/pictures/../../private.png",
                                  "/pictures/%2e%2e%2f%2e%2e%2fprivate.png",
                                  "/pictures/" + (share.path() / "private.png").string(), "/world/shop.json"})
        EXPECT_EQ(download(server.origin() + path).status, 404) << path;
}

TEST(AssetVersions, ChangeWithTheFileThoughItKeepsItsSizeAndTimeOfChange) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "destination.pkg";
    std::ofstream(file) << "first";
    // Past the clock's resolution, so that the version is kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    AssetVersions versions;
    const std::string first = versions.of(file);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(versions.of(file), first);

    // Both texts have five bytes and the old time is put back, so neither size nor time of change
    // tells the files apart, though versions has already answered for this path.
    const auto written = std::filesystem::last_write_time(file);
    std::ofstream(file) << "other";
    std::filesystem::last_write_time(file, written);
    EXPECT_NE(versions.of(file), first);
    EXPECT_EQ(versions.of(folder.path() / "missing"), "");
}

} // namespace
} // namespace vevizir::server
