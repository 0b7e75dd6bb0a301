/*
 * Checks the texts that the game model and the text model build: server addresses, story links,
 * programme lookups and player messages. Each test fills a model of its own or calls the static
 * text functions, so no state passes between tests.
 */
#include "game/model/game/GameModel.h"
#include "game/model/text/TextModel.h"

#include <gmock/gmock.h>

namespace vevizir {
namespace {

TEST(GameModel, JoinsEndpointsWhenTheyAreRead) {
    GameModel game;
    EXPECT_FALSE(game.isConfigured());
    // Parts not yet set are joined as "null", one for the domain and one for the path.
    EXPECT_EQ(game.userDataUrl(), "http://nullnull");

    // The paths are set before the domain, which works because the address is joined on each call.
    // The credit address gains "_android", while the package's gains "_mobile" before its
    // extension and loses its query.
    game.userDataUrl = "/user.json";
    game.currencyAmountUpdateUrl = "/credit";
    game.appDomain = "host:80";
    game.assetBucketDomain = "bucket";
    game.externalAssetsLocation = "http://bucket/extra.pkg?v=3";
    EXPECT_TRUE(game.isConfigured());
    EXPECT_EQ(game.userDataUrl(), "http://host:80/user.json");
    EXPECT_EQ(game.currencyAmountUpdateUrl(), "http://host:80/credit_android");
    EXPECT_THAT(game.vevizirLogoUrl(), testing::StartsWith("bucket/fb_assets/"));
    EXPECT_EQ(game.externalAssetsUrl(), "http://bucket/extra_mobile.pkg");
}

TEST(GameModel, EscapesOnlyTheObjectOfAStory) {
    GameModel game;
    game.appDomain = "host";
    game.facebookNamespace = "vevizir:";
    game.hitFiveInARow = "hit?row=";
    game.fiveInARow = "/og/é€🎰_*?";
    // The namespace and action keep their ":" and "?", while the object's become %3A and %3F.
    // Characters up to one byte take two hex digits, as é does; larger ones take %u and four, so
    // the slot machine needs two such units. Slash, underscore and asterisk stay as they are.
    EXPECT_EQ(game.getHitFiveInARow(7, 1500.5),
              "vevizir:hit?row=http%3A//host/og/%E9%u20AC%uD83C%uDFB0_*%3Fdest_id%3D7%26coins%3D1500.5");
}

TEST(GameModel, FindsTheFirstProgrammeOfANameInAnyCase) {
    GameModel game;
    for (const char* status : {"traveler", "Gold", "gold"}) {
        game.frequentFlyerPrograms.push_back(
            std::make_shared<FrequentFlyerProgramVO>(FrequentFlyerProgramVO{.status = status}));
    }
    // "Gold" and "gold" both match, and the earlier entry must win. An unknown name gives null,
    // which callers have to expect.
    EXPECT_EQ(game.getFrequentFlyerProgramByStatusName("GOLD"), game.frequentFlyerPrograms[1]);
    EXPECT_EQ(game.getFrequentFlyerProgramByStatusName("bronze"), nullptr);
}

TEST(TextModel, ChoosesPluralsNamesAndTheOrderOfArguments) {
    EXPECT_EQ(TextModel::GiftsInfo(1), "You have received 1 souvenir.");
    // Only 1 takes the singular, so 0 is plural.
    EXPECT_EQ(TextModel::GiftsInfo(0), "You have received 0 souvenirs.");
    EXPECT_THAT(TextModel::CollectionsBooster1Prize(1), testing::EndsWith("\nBOOSTER"));
    EXPECT_THAT(TextModel::CollectionsBooster2Prize(2), testing::EndsWith("\nBOOSTERS"));
    EXPECT_THAT(TextModel::TutorialLobbyText("Ann"), testing::StartsWith("Hi Ann,\n"));
    // The name "GUEST" stands for no name and drops out of the greeting.
    EXPECT_THAT(TextModel::TutorialLobbyText("GUEST"), testing::StartsWith("Hi,\n"));
    EXPECT_EQ(TextModel::FacebookMegaWinMsg("Ann Lee Smith", "Paris", "1,500"), "Ann won 1,500 coins in Paris!");
    // Braces inside a player's name must be shown as they are, not taken for a placeholder.
    EXPECT_EQ(TextModel::FacebookSouvenirTitle("Ann {} S"), "Free Gift from Ann {} S");
}

} // namespace
} // namespace vevizir
