/*
 * Drives a desktop device as a player would, under a clock that moves only when a test moves it. A
 * test asks one of the device's services for something, taps the panel that opens or scripts the
 * outcome beforehand, then lets a turn pass and takes the event that follows. The events land in
 * one shared list, which each reading empties, so an event too many shows up at the next reading.
 * What the device keeps lies in a temporary folder, so a second device built over the same folder
 * stands for a restart. The last test needs none of this and reads a page's HTML alone.
 */
#include "device/DesktopDevice.h"
#include "device/WebPage.h"
#include "engine/core/Loop.h"
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/HttpClient.h"
#include "engine/package/Package.h"
#include "engine/storage/Files.h"
#include "support/OddFile.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sodium.h>

namespace vevizir::device {
namespace {

namespace fs = std::filesystem;
using Social = SocialNetworkEvent;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::MatchesRegex;

// The tests address friends by these ids. Any other id, such as 99, belongs to nobody here and can
// only be counted, not named.
constexpr const char* FRIENDS = R"({"playerName": "Alex Morgan", "friends": [
    {"id": "11", "name": "Amelia Hart", "installed": true}, {"id": "12", "name": "Ben Ito", "installed": false}]})";

// The desktop device with its real panels, and an empty data folder.
class DeviceTest : public testing::Test {
protected:
    // The members are built before this body runs, except that the device stays empty until
    // launch(). The friends file is written first, so that the device finds it from its start. The
    // package is found relative to the running executable, through Linux's /proc, whatever the
    // working folder.
    DeviceTest() {
        const fs::path share = fs::read_symlink("/proc/self/exe").parent_path() / "../share/vevizir";
        openInstalledPackage(share / "builtin.pkg", *ApplicationDomain::get());
        // Without this, a failure inside a callback run by the loop would not count against the
        // test.
        loop.onFailure = [](const std::string& message) { ADD_FAILURE() << message; };
        writeFile(disk, settings.friendsFile, FRIENDS, Durability::lazy);
        launch();
    }

    // As at the next start of the program.
    void launch() {
        // emplace() destroys the old device before it builds the new one, so whatever the new one
        // knows has come from the files. Its services are new dispatchers as well, which is why
        // all the listening is set up again here.
        device.emplace(settings, disk, disk);
        hear(*device->social, {Social::LOGGED_IN, Social::LOGGED_OUT, Social::LOGIN_CANCELLED, Social::LOGIN_FAILED,
                               Social::DIALOG_FINISHED, Social::DIALOG_CANCELLED, Social::DIALOG_FAILED,
                               Social::REQUEST_ANSWERED, Social::REQUEST_FAILED});
        hear(*device->store, {StoreEvent::PURCHASE_SUCCEEDED, StoreEvent::PURCHASE_FAILED,
                              StoreEvent::CONSUME_SUCCEEDED, StoreEvent::CONSUME_FAILED});
        hear(*device->network, {NetworkEvent::CONNECTED, NetworkEvent::DISCONNECTED});
    }

    // Each event is copied into the list, so a test can read it after the dispatch is over.
    void hear(EventDispatcher& source, std::initializer_list<EventType> types) {
        for (const EventType& type : types) {
            listener.listen(source, type, [this](const Event& event) { heard.push_back(event); });
        }
    }

    // About one frame at 60 a second. The tests count on the services to answer at a later turn,
    // not within the call.
    void turn() { loop.advanceTo(loop.now() + 16ms); }

    // Lets a turn pass and takes the one notice that has come since the last.
    Event next(const EventType& expected) {
        // Emptying the list on each reading is what makes the count strict: an event that a test
        // did not expect is still there at the next call, which then finds two. With none at all,
        // at(0) throws and ends the test.
        turn();
        const auto events = std::exchange(heard, {});
        EXPECT_EQ(events.size(), 1u);
        EXPECT_EQ(events.at(0).type.value, expected.value);
        return events.at(0);
    }

    // The scripted outcome takes the place of the panel, so nothing is tapped. The check for an
    // empty list shows that the answer never comes inside the call itself. The script stays set,
    // so later logins in the same test are accepted too.
    void logIn() {
        device->localSocial->script.login = Outcome::accepted;
        device->social->authenticate("email");
        EXPECT_THAT(heard, IsEmpty());
        next(Social::LOGGED_IN);
    }

    // The last child is the one drawn on top. At least one panel must be open, as the index would
    // otherwise be -1.
    Clip& topPanel() { return dynamic_cast<Clip&>(stage.deviceLayer->childAt(stage.deviceLayer->numChildren() - 1)); }

    void tapAt(Point point) {
        stage.input.press(point);
        stage.input.release(point);
    }
    // Goes through the stage's input at the centre of the part, not straight to the button's
    // handler, so the button must really be within reach of the pointer.
    void tap(std::string_view part) { tapAt(topPanel().part(part).stageBounds().centre()); }

    // The order of the members matters. The settings are made from the folder, and destruction
    // runs backwards: the listener goes before the device, the device before the loop and the
    // stage, and the folder with its files last.
    TemporaryFolder folder;
    Disk disk;
    // The last setting is the server's address, with which the picture addresses of friends begin.
    DesktopSettings settings{folder.path() / "data", folder.path() / "friends.json", "http://127.0.0.1:9"};
    Loop loop;
    ApplicationDomain domain;
    Stage stage;
    HttpClient http;
    std::optional<DesktopDevice> device;
    Owner listener;
    std::vector<Event> heard;
};

TEST_F(DeviceTest, TheLoginPanelCoversTheGameAndItsAccountLasts) {
    device->social->authenticate("email");
    // Asked again while the panel is open, the device must not open a second one: a single tap on
    // cancel gives a single event and leaves the layer empty.
    device->social->authenticate("email");
    EXPECT_THAT(topPanel().field("noteTxt").text(), HasSubstr("local simulation"));
    // A point in the corner, away from the buttons, still hits the panel, so no tap gets through
    // to the game below.
    EXPECT_TRUE(stage.input.targetAt({5, 5}).isWithin(topPanel()));
    tap("dialogCancelBtn");
    next(Social::LOGIN_CANCELLED);
    EXPECT_EQ(stage.deviceLayer->numChildren(), 0u);
    EXPECT_FALSE(device->social->isAuthenticated());

    device->social->authenticate("email");
    tap("dialogOkBtn");
    next(Social::LOGGED_IN);
    const std::string token = device->social->accessToken();
    EXPECT_THAT(token, MatchesRegex("social-[0-9a-f]{64}"));

    // The login survives the restart and raises no event of its own, or the next reading would
    // find two.
    launch();
    EXPECT_TRUE(device->social->isAuthenticated());
    device->localSocial->logOut();
    next(Social::LOGGED_OUT);
    logIn();
    // Logging out ends the session but keeps the account: the same token comes back, not a new
    // one.
    EXPECT_EQ(device->social->accessToken(), token);
}

TEST_F(DeviceTest, WithoutAWritableFolderLoginsAndPurchasesFail) {
    // With a plain file at this path, no folder can be made there and nothing can be stored under
    // it.
    writeFile(disk, settings.dataFolder, "a file in the folder's place", Durability::lazy);
    device->social->authenticate("email");
    tap("dialogOkBtn");
    // The player has accepted, yet a login that cannot be stored is reported as failed and leaves
    // nobody logged in. The purchase below fails in the same way.
    next(Social::LOGIN_FAILED);
    EXPECT_FALSE(device->social->isAuthenticated());

    device->store->start("key");
    device->store->purchase("currency_package_7");
    tap("dialogOkBtn");
    next(StoreEvent::PURCHASE_FAILED);
}

TEST_F(DeviceTest, TheGraphAnswersOnlyALoggedInPlayer) {
    device->social->requestFriends("name");
    // The refusal arrives as an ordinary event that names the path asked for, with no data.
    const SocialNotice refusal = next(Social::REQUEST_FAILED)[key::socialNotice];
    EXPECT_EQ(refusal.graphPath, "me/friends");
    EXPECT_FALSE(refusal.data.present());

    logIn();
    device->social->requestFriends("name");
    // The first "data" is the notice's payload and the second is the list inside the graph's
    // answer.
    const Json friends = next(Social::REQUEST_ANSWERED)[key::socialNotice].data["data"];
    ASSERT_EQ(friends.size(), 2u);
    // The text is compared whole, so the order of the fields counts: those of the friends file
    // first, then the picture added to them.
    EXPECT_EQ(friends[1].dump(), R"({"id":"12","name":"Ben Ito","installed":false,)"
                                 R"("picture":{"data":{"url":"http://127.0.0.1:9/social/12/picture"}}})");

    // Both values are tried, so that an answer which ignores the script fails in one of the
    // rounds.
    for (const bool granted : {false, true}) {
        device->localSocial->script.publishGranted = granted;
        device->social->graphRequest("me/permissions");
        EXPECT_EQ(next(Social::REQUEST_ANSWERED)[key::socialNotice].data["data"][0]["publish_actions"].flag(), granted);
    }
}

TEST_F(DeviceTest, DialogsOpenOneAtATimeAndEachReportsItsOwnResult) {
    logIn();
    // The recipients are given as 12, 11, 99. The panel names Amelia Hart (11) before Ben Ito (12)
    // and counts 99 as "1 more", while the result further down keeps the order asked for.
    device->social->showRequestDialog("Come and play", "Invitation", "12,11,99");
    // This dialog waits behind the first. Its panel opens once the first is answered, and the
    // later tap on cancel falls on it.
    device->social->showFeedDialog({.name = "Level 2"});
    EXPECT_EQ(stage.deviceLayer->numChildren(), 1u);
    EXPECT_THAT(topPanel().field("bodyTxt").text(), HasSubstr("Amelia Hart, Ben Ito and 1 more"));

    tap("dialogOkBtn");
    const SocialNotice sent = next(Social::DIALOG_FINISHED)[key::socialNotice];
    EXPECT_FALSE(sent.fromFeedDialog);
    // The single dots stand for braces and square brackets, which have a meaning of their own in a
    // regular expression.
    EXPECT_THAT(sent.rawJson(), MatchesRegex(R"(."request":"[0-9a-f]+","to.0.":"12","to.1.":"11","to.2.":"99".)"));
    tap("dialogCancelBtn");
    EXPECT_TRUE(next(Social::DIALOG_CANCELLED)[key::socialNotice].fromFeedDialog);

    // A scripted failure needs no tap, and must carry an error code other than 0.
    device->localSocial->script.requestDialog = Outcome::failed;
    device->social->showRequestDialog("", "", "11");
    EXPECT_NE(next(Social::DIALOG_FAILED)[key::socialNotice].errorCode, 0);
}

TEST_F(DeviceTest, ThePurchaseIsSignedAsTheServerChecksItAndConsumedOnce) {
    const std::string product = "currency_package_7";
    device->store->purchase(product);
    next(StoreEvent::PURCHASE_FAILED); // not running yet
    device->store->start("key");
    device->store->purchase(product);
    EXPECT_THAT(topPanel().field("noteTxt").text(), HasSubstr("No money moves"));
    tap("dialogCancelBtn");
    next(StoreEvent::PURCHASE_FAILED);

    // From here on the script accepts each purchase, so no panel has to be tapped.
    device->localStore->script.purchase = Outcome::accepted;
    std::vector<Purchase> receipts;
    // Buys and consumes the same product twice, to show that consuming makes way for another
    // purchase with an order id of its own.
    for (int i = 0; i < 2; ++i) {
        device->store->purchase(product);
        receipts.push_back(next(StoreEvent::PURCHASE_SUCCEEDED)[key::purchases].at(0));
        device->store->consume(product);
        next(StoreEvent::CONSUME_SUCCEEDED);
    }
    // Both purchases are used up by now, so a third consume has nothing left to take.
    device->store->consume(product);
    next(StoreEvent::CONSUME_FAILED);
    EXPECT_NE(receipts[0].orderId, receipts[1].orderId);

    const Purchase& receipt = receipts[0];
    // The signed text must repeat what the receipt says beside it, since the signature covers only
    // the text.
    const Json details = Json::parse(receipt.jsonData);
    EXPECT_EQ(details["orderId"].text(), receipt.orderId);
    EXPECT_EQ(details["productId"].text(), product);
    EXPECT_EQ(details["purchaseToken"].text(), receipt.purchaseToken);

    const auto bytes = [](const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    // The file holds the raw bytes of the key, not hex, and they go to libsodium as they are.
    const std::string key = readFile(settings.dataFolder / "store.key").value();
    unsigned char signature[crypto_auth_BYTES]{};
    // The signature travels as hex, two digits a byte, and has to be turned back into bytes first.
    sodium_hex2bin(signature, sizeof signature, receipt.signature.data(), receipt.signature.size(), {}, {}, {});
    // Checked over the exact bytes of jsonData: the same JSON written out again with other spacing
    // or order would not match. A result of 0 means that it matches.
    EXPECT_EQ(crypto_auth_verify(signature, bytes(receipt.jsonData), receipt.jsonData.size(), bytes(key)), 0);
}

// The names under which the file has been set aside as one that cannot be read.
std::vector<fs::path> setAsideAs(const fs::path& file) {
    // For store.key this finds names such as store.key.unreadable-1 in the same folder. The folder
    // must exist, or the iterator throws.
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(file.filename().string() + ".unreadable-"))
            names.push_back(entry.path());
    }
    return names;
}

// A signing key that cannot be read has signed nothing: it is set aside, the name itself and not what it links to,
// whatever it holds kept, and replaced. Purchases that cannot be read are those of a store that has lost its records,
// and are set aside with their key.
TEST_F(DeviceTest, APurchaseNeverWaitsOnTheStoresFiles) {
    const struct {
        const char* file;
        OddFile odd;
    } cases[] = {{"store.key", OddFile::folder},
                 {"store.key", OddFile::pipe},
                 {"store.key", OddFile::endless},
                 {"store.key", OddFile::huge},
                 {"store/secrets.box", OddFile::pipe}};
    device->store->start("key");
    device->localStore->script.purchase = Outcome::accepted;
    for (const auto& [file, odd] : cases) {
        SCOPED_TRACE(file);
        const std::string product = "currency_package_7";
        // A whole purchase comes first, so that the store has files in use before one of them is
        // replaced.
        device->store->purchase(product);
        next(StoreEvent::PURCHASE_SUCCEEDED);
        device->store->consume(product);
        next(StoreEvent::CONSUME_SUCCEEDED);
        const fs::path placed = settings.dataFolder / file;
        putInPlace(placed, odd);
        // This marker shows later that the folder was moved with its contents and not emptied.
        if (odd == OddFile::folder) writeFile(disk, placed / "kept", "bytes", Durability::lazy);

        // Opening a pipe that has no writer, or reading /dev/zero to its end, would never return,
        // so the purchase is made under a time limit.
        endsSoon(
            [&] {
                device->store->purchase(product);
                next(StoreEvent::PURCHASE_SUCCEEDED);
            },
            {placed});
        // symlink_status() does not follow links, so a link left under the name would not pass for
        // a regular file.
        EXPECT_EQ(fs::symlink_status(settings.dataFolder / "store.key").type(), fs::file_type::regular);
        EXPECT_EQ(fs::file_size(settings.dataFolder / "store.key"), crypto_auth_KEYBYTES);
        const std::vector<fs::path> keptAs = setAsideAs(placed);
        ASSERT_EQ(keptAs.size(), 1u);
        // What was set aside is the odd thing itself: a link is still a link, not a copy of what
        // it led to.
        EXPECT_EQ(fs::symlink_status(keptAs[0]).type(), typeOf(odd));
        if (odd == OddFile::folder) {
            EXPECT_EQ(readFile(keptAs[0] / "kept"), "bytes");
        }
        // The same device goes on into the next case, so the store has to make its files afresh
        // while running. It also keeps names set aside earlier out of the next count.
        fs::remove_all(settings.dataFolder);
    }
    // One case links to this device. Setting the link aside and deleting it must leave the target
    // alone.
    EXPECT_EQ(fs::status("/dev/zero").type(), fs::file_type::character);
}

// A folder in the place of the account's key, before any login: it has sealed nothing, and is set aside.
TEST_F(DeviceTest, AnAccountKeyAloneThatIsAFolderIsSetAsideAndTheAccountLasts) {
    // Writing a file below this path makes a folder of the key's own name.
    const fs::path key = settings.dataFolder / "social" / "secrets.key";
    writeFile(disk, key / "kept", "bytes", Durability::lazy);
    logIn();
    const std::string token = device->social->accessToken();
    // The restart proves that the new key reached the disk: with a key held only in memory, the
    // account could not be opened again.
    launch();
    EXPECT_TRUE(device->social->isAuthenticated());
    EXPECT_EQ(device->social->accessToken(), token);
    EXPECT_EQ(fs::symlink_status(key).type(), fs::file_type::regular);
    const std::vector<fs::path> keptAs = setAsideAs(key);
    ASSERT_EQ(keptAs.size(), 1u);
    EXPECT_EQ(readFile(keptAs[0] / "kept"), "bytes");
}

TEST_F(DeviceTest, EachChangeOfTheNetworkIsRaisedOnce) {
    EXPECT_TRUE(device->network->isConnected());
    device->localNetwork->pretend(false);
    // Repeating the same state is no change, so the two calls together raise one event. The state
    // itself is already new before the turn that brings the event.
    device->localNetwork->pretend(false);
    EXPECT_FALSE(device->network->isConnected());
    next(NetworkEvent::DISCONNECTED);
    // An empty value ends the pretence, and the device is connected again as it was at the start.
    device->localNetwork->pretend(std::nullopt);
    next(NetworkEvent::CONNECTED);
}

TEST_F(DeviceTest, AnalyticsKeepALineAnEventOnceStarted) {
    // Refused before the start, and not kept for later either: the log below holds exactly the two
    // later events.
    EXPECT_FALSE(device->analytics->trackEvent("App", "Early"));
    device->analytics->start("account");
    EXPECT_TRUE(device->analytics->trackEvent("App", "Launch"));
    // The line break has to be escaped in the log, or one event would take two lines. The dot in
    // "two.nlines" matches the backslash.
    device->analytics->trackEvent("client", "open", "two\nlines");
    EXPECT_THAT(readFile(settings.dataFolder / "analytics.log").value(),
                MatchesRegex("[^\n]*\"action\":\"Launch\".\n[^\n]*\"label\":\"two.nlines\".\n"));
}

TEST_F(DeviceTest, AnalyticsCutALongLabelAndSetTheLogAsideWhenItIsLarge) {
    const fs::path log = settings.dataFolder / "analytics.log";
    const fs::path older = log.string() + ".old";
    const auto repeated = [](std::string_view text, int times) {
        std::string repeated;
        for (int time = 0; time < times; ++time) repeated += text;
        return repeated;
    };
    device->analytics->start("account");
    // A destination named with 2 MB of two-byte characters, after one of a single byte.
    device->analytics->trackEvent("client", "load", "a" + repeated("\u00e9", 1 << 20));
    // With the single byte in front, byte 500 is the first half of a character, so a cut there
    // would leave broken UTF-8. The label ends one byte earlier, at 1 + 2 × 249 = 499.
    EXPECT_EQ(Json::parse(readFile(log).value())["label"].text(), "a" + repeated("\u00e9", 249));

    constexpr std::uintmax_t LARGEST = 1 << 20;
    // The labels alone come to 4000 × 500 = 2,000,000 bytes, nearly twice the 1,048,576 that the
    // log may hold, so it has to be set aside on the way.
    for (int event = 0; event < 4000; ++event) device->analytics->trackEvent("client", "load", repeated("x", 500));
    device->analytics->trackEvent("client", "last");
    EXPECT_LE(fs::file_size(log), LARGEST);
    // More than half full, so the log was set aside for its size and not after a few events.
    EXPECT_THAT(fs::file_size(older), AllOf(Le(LARGEST), Gt(LARGEST / 2)));
    EXPECT_THAT(readFile(log).value(), EndsWith("\"action\":\"last\"}\n"));
}

// The open of a pipe for writing would wait for a reader, and the start with it; a device would swallow the events.
TEST_F(DeviceTest, AnalyticsLeaveALogThatIsNoRegularFileAsItIsAndSaySoOnce) {
    const fs::path log = settings.dataFolder / "analytics.log";
    const std::pair<const char*, OddFile> odds[] = {
        {"a pipe", OddFile::pipe}, {"a link to /dev/zero", OddFile::endless}, {"a folder", OddFile::folder}};
    // The folder has to be there before anything odd can be put in it.
    fs::create_directories(settings.dataFolder);
    for (const auto& [what, odd] : odds) {
        SCOPED_TRACE(what);
        // A new device for each case, because the warning comes once for a device and its log.
        launch();
        putInPlace(log, odd);
        testing::internal::CaptureStderr();
        endsSoon(
            [&] {
                device->analytics->start("account");
                EXPECT_FALSE(device->analytics->trackEvent("App", "Launch"));
                EXPECT_FALSE(device->analytics->trackEvent("client", "open"));
            },
            {log});
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_THAT(warnings, HasSubstr(log.string() + " is not a regular file"));
        // The first and the last place of the path are the same, so it is named once. Both
        // searches would also agree if it were missing, which the check before rules out.
        EXPECT_EQ(warnings.find(log.string()), warnings.rfind(log.string())) << warnings;
        EXPECT_EQ(fs::symlink_status(log).type(), typeOf(odd));
        // remove() takes a link and not its target, and throws for a folder with something in it,
        // so this also shows that nothing was written inside.
        fs::remove(log);
    }
}

TEST_F(DeviceTest, AWebViewReportsItsLinksGoesBackAndCanBeReleasedInsideANotice) {
    const std::string offer = "http://127.0.0.1:9/offer.html";
    http.lockstep = true;
    // Stands in for the network and knows one page. The relative link leads to an address that
    // fails, while the other two have schemes that are no web pages.
    http.intercept = [&](const HttpRequest& request) {
        if (request.url != offer) return HttpAnswer::failed("status 404");
        return HttpAnswer{R"(<a href="gone.html">More</a><a href="market://app">Get</a><a href="bye://">Close</a>)"};
    };
    auto view = device->browser->createWebView();
    hear(*view, {WebViewEvent::LOCATION_CHANGE, WebViewEvent::LOAD_ERROR});
    view->attach();
    view->setRectangle({66, 110, 825, 495});
    view->load(offer);
    EXPECT_EQ(next(WebViewEvent::LOCATION_CHANGE)[key::location], offer);
    // There is no earlier page to go back to, so this must raise nothing; an event from it would
    // be counted at the next reading.
    view->historyBack();

    // Finds the column of links anew at each tap, as loading a page may replace it. The view's
    // panel has to be the topmost.
    const auto tapLink = [&](int index) {
        const auto& column = dynamic_cast<Sprite&>(topPanel().part("contentMc").childAt(0));
        tapAt(column.childAt(index).stageBounds().centre());
    };
    tapLink(0);
    // The event carries the page that stays in view, not the address that failed.
    EXPECT_EQ(next(WebViewEvent::LOAD_ERROR)[key::location], offer);
    tapLink(1);
    // A link with a foreign scheme is reported as a change of location, for the game to act on,
    // and going back from it leads to the page again.
    EXPECT_EQ(next(WebViewEvent::LOCATION_CHANGE)[key::location], "market://app");
    view->historyBack();
    EXPECT_EQ(next(WebViewEvent::LOCATION_CHANGE)[key::location], offer);

    device->browser->openOutside("market://app");
    // Closes the panel that openOutside() has put on top, so that the next tap reaches the view's
    // links again.
    tap("dialogOkBtn");
    // Added after the listener that records, so the event is already in the list when this one
    // releases the view in the middle of its dispatch.
    listener.listen(*view, WebViewEvent::LOCATION_CHANGE, [&] {
        view->historyBack();
        // The variable is emptied before the view is disposed of, so nothing here can reach the
        // view afterwards.
        std::exchange(view, nullptr)->dispose();
    });
    tapLink(2);
    EXPECT_EQ(next(WebViewEvent::LOCATION_CHANGE)[key::location], "bye://");
    // One more turn, in which the step back asked for just before the release must no longer raise
    // anything.
    turn();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(stage.deviceLayer->numChildren(), 0u);
}

TEST(WebPage, KeepsHeadingsParagraphsAndLinksOfAnyHtml) {
    using enum PageBlock::Kind;
    // One text covers several rules: title and script are dropped, even with a "<" in the script;
    // the case of tags does not matter; runs of white space become one space; &amp; is decoded in
    // an address; text after a link is a paragraph of its own; and a tag cut off at the end is
    // ignored.
    EXPECT_THAT(readPage("<title>No</title><SCRIPT>if (a < b) no();</SCRIPT><H1>Top</H1>\n<p>Two\n  <b>words</b> </p>"
                         "<a class=x href='market://a?b=1&amp;c=2'>Get</a>tail<a href="),
                ElementsAre(PageBlock{heading, "Top"}, PageBlock{paragraph, "Two words"},
                            PageBlock{link, "Get", "market://a?b=1&c=2"}, PageBlock{paragraph, "tail"}));
}

} // namespace
} // namespace vevizir::device
