#include "support/GameTest.h"

#include "engine/ui/PopUpManager.h"

namespace vevizir {
namespace {

// Noon, so that no test runs into the next day unless it means to.
constexpr auto TEST_DATE = std::chrono::sys_days(std::chrono::June / 15 / 2026) + 12h;

// The buttons that leave a pop-up, the least committing first.
constexpr std::string_view WAYS_OUT[] = {"closeBtn", "noThanksButton", "SmallCloseButton", "okBtn",      "playBtn",
                                         "startBtn", "collectBtn",     "CloseButton",      "ShareButton"};

} // namespace

GameTest::GameTest() : Driver({.seed = 1}, TEST_DATE) {}

GameTest::~GameTest() {
    EXPECT_THAT(takeFailures(), testing::IsEmpty());
}

void GameTest::logIn(Login login) {
    game().device.localSocial->script.login = device::Outcome::accepted;
    launch();
    const std::string_view button = login == Login::guest ? "playAsGuestBtn" : "facebookLoginBtn";
    // A remembered Facebook login needs no tap.
    if (waitFor([&] { return canTap(button); }, 100ms)) tap(button);
    until(ClientEvent::GAME_READY);
}

void GameTest::enterLobby(Login login) {
    logIn(login);
    until(ClientEvent::CHECK_FIRST_TIMER);
    closePopUps();
}

void GameTest::closePopUps() {
    constexpr int MAX_LOOKS = 120;
    for (int look = 0; look < MAX_LOOKS; ++look) {
        wait(500ms);
        if (popUps().empty()) return;
        for (const std::string_view button : WAYS_OUT) {
            const std::string path = popUps().back() + "/" + std::string(button);
            if (!canTap(path)) continue;
            tap(path);
            break;
        }
    }
    fail("{} does not close", popUps().back());
}

void GameTest::openDestination(int index) {
    tap(fmt::format("DestinationButton[{}]", index));
    until(SlotEvent::SLOT_READY);
    wait(3s);
    closePopUps();
    if (sees("WelcomeScreen")) tap("WelcomeScreen");
    waitFor([&] { return !sees("WelcomeScreen") && canTap("spinBtn"); });
    closePopUps();
}

std::vector<server::ReceivedRequest> GameTest::requestsTo(std::string_view path) {
    std::vector<server::ReceivedRequest> requests = server().requests();
    std::erase_if(requests, [&](const auto& request) { return request.path.find(path) == std::string::npos; });
    return requests;
}

std::vector<std::string> GameTest::popUps() {
    std::vector<std::string> names;
    for (const auto& popUp : PopUpManager::popUps()) names.push_back(popUp->className());
    return names;
}

std::vector<std::string> GameTest::textsOf(const std::vector<Journal::Entry>& entries) {
    std::vector<std::string> texts;
    for (const Journal::Entry& entry : entries) texts.push_back(entry.text);
    return texts;
}

} // namespace vevizir
