/*
 * Holds the layers of the application, which are built once, and under them a context that is
 * replaced at every restart. Entering the stage runs init, while leaving it or restarting runs
 * tearDown, which must bring the lasting views back to their starting state. The flags
 * _showingLoader and _forceFBLogIn decide between the loader and the login screen. The player's
 * choices leave as raised events, which the mediator passes on to the buses.
 */
#include "game/shell/Client.h"

#include "engine/audio/Mixer.h"
#include "engine/display/Stage.h"
#include "engine/ui/PopUpLayer.h"
#include "game/event/Events.h"
#include "game/kit/ProcessNotifier.h"
#include "game/lobby/bar/ProfileBarView.h"
#include "game/shell/ClientContext.h"
#include "game/shell/Layout.h"
#include "game/shell/view/DestinationLoaderManager.h"
#include "game/shell/view/FooterView.h"
#include "game/shell/view/StartUpScreens.h"
#include "game/shell/view/Tutorial.h"

#include <cmath>

namespace vevizir::shell {

namespace {

constexpr Millis REBUILD_DELAY = 1.5s;
constexpr Millis AUTOMATIC_LOGIN_DELAY = 1s;
constexpr Rect WHOLE_STAGE{0, 0, Stage::WIDTH, Stage::HEIGHT};

// From the back to the front. The footer and the main view take turns at LOWER and UPPER.
enum Depth { BACKDROP = 1, LOWER, UPPER, PROFILE_BAR, TUTORIAL, DESTINATION_LOADER, MAIN_LOADER, LOGIN };

// With 3 of 8 items remaining, (8 - 3) * 100.0 / 8 gives 62.5. The subtraction is unsigned, so
// remainingItems must not exceed totalItems.
double shareOfItemsDone(unsigned remainingItems, unsigned totalItems) {
    return (totalItems - remainingItems) * 100.0 / totalItems;
}

} // namespace

// Members are initialised in the order of their declaration, so mainLoaderHolder has to be
// declared before _mainLoader, which is added to it.
Client::Client(std::shared_ptr<Settings> settings)
    : mainView(add<Sprite>()), footerView(add<FooterView>()), profileBarView(add<lobby::ProfileBarView>()),
      tutorialHolder(add<TutorialLayer>()), destinationLoaderHolder(add<Sprite>()), mainLoaderHolder(add<Sprite>()),
      loginHolder(add<Sprite>()), _settings(std::move(settings)),
      _mainLoader(mainLoaderHolder->add<MainLoaderWidget>()), _backdrop(add<Clip>("LobbyBackdrop")) {
    // Added last and yet at the back: the depth decides, not the order of adding.
    _backdrop->setDepth(BACKDROP);
    profileBarView->setDepth(PROFILE_BAR);
    tutorialHolder->setDepth(TUTORIAL);
    destinationLoaderHolder->setDepth(DESTINATION_LOADER);
    mainLoaderHolder->setDepth(MAIN_LOADER);
    loginHolder->setDepth(LOGIN);

    mainView->moveTo(layout::MAIN_VIEW.x, layout::MAIN_VIEW.y);
    footerView->moveTo(layout::FOOTER.x, layout::FOOTER.y);
    // Gives the footer and the main view their depths as well, which is why neither is set above.
    showFriendsLeaderboardHolder();
    showLobby(false);

    // While one of these shows, nothing beneath it can be tapped.
    for (const auto& holder : {mainLoaderHolder, loginHolder}) {
        holder->fixedBounds = WHOLE_STAGE;
        holder->visible = false;
    }

    // Raised again as the client's own events, since the mediator listens for these two on the
    // client and not on the footer.
    forward(*footerView, {ShoppingEvent::RESET_GAMESHOP_DISPLAY, ClientEvent::SHOW_LEADERBOARD_POPUP});
    listen(Stage::current(), StageEvent::ACTIVATE, [this] { onActivationChanged(true); });
    listen(Stage::current(), StageEvent::DEACTIVATE, [this] { onActivationChanged(false); });
}

std::shared_ptr<Context> Client::context() const {
    return _mainContext;
}

void Client::init() {
    // Cleared before the start-up, because showMainLoader may set it while startup runs, and the
    // test at the end needs that answer.
    _showingLoader = false;
    _destinationLoaderManager = std::make_shared<DestinationLoaderManager>();
    _processNotifier = std::make_shared<ProcessNotifier>();
    // Stored before it is started, so that context() already answers while the start-up commands
    // run.
    _mainContext = std::make_shared<ClientContext>(*this, _settings);
    _mainContext->startup();

    // A remembered social login has asked for the loader by now.
    if (!_showingLoader && !_forceFBLogIn) createLoginScreen();
}

// tearDown has to come first, as it stops the very timer that is started here. A second restart
// within the 1.5 s therefore cancels the first rebuild and begins the wait anew.
void Client::restartApp(bool forceFBLogIn) {
    tearDown();
    _forceFBLogIn = forceFBLogIn;
    showMainLoader();
    _restartTimer.start(REBUILD_DELAY, [this] { init(); });
}

// The context goes first, so that no view that leaves can still reach a bus or the server.
void Client::tearDown() {
    // The member is null before shutdown begins, so context() gives null to whatever runs inside
    // it, and a later tearDown without a new init skips this step.
    if (const auto ended = std::exchange(_mainContext, nullptr)) ended->shutdown();
    // Cancels a rebuild or an automatic login that is still waiting, so neither can run after the
    // client has left the stage.
    _restartTimer.stop();
    Mixer::current().stopAll();
    PopUpLayer::removeAll();

    _mainLoader->setPercentage(0);
    mainView->removeAllChildren();
    footerView->destroy();
    showFriendsLeaderboardHolder();
    showLobby(false);
    profileBarView->backToLobbyButton.setEnable(false);
    tutorialHolder->clear();
    destinationLoaderHolder->removeAllChildren();
    removeLoginScreen();
}

// Pictures are decoded when they are first shown, and the first screen should not wait for those that it covers.
void Client::showLobby(bool show) {
    _backdrop->visible = profileBarView->visible = show;
}

// A forced restart brings back the loader and logs in after a second, an existing login screen
// offers its choice, and with neither a login is already under way and nothing happens.
void Client::showLoginScreen() {
    if (_forceFBLogIn) {
        showMainLoader();
        _restartTimer.start(AUTOMATIC_LOGIN_DELAY, [this] { onFacebookLoginClicked(); });
    } else if (_loginDisplay) {
        _loginDisplay->offerChoice();
    }
}

// Unless _forceFBLogIn is cleared first, showLoginScreen would start the automatic login again.
// The screen is created before it is shown because showLoginScreen does not make one.
void Client::returnToLoginScreen() {
    _forceFBLogIn = false;
    _showingLoader = false;
    createLoginScreen();
    showLoginScreen();
}

void Client::createLoginScreen() {
    removeLoginScreen();
    _loginDisplay = loginHolder->add<LoginSelectorDisplay>();
    listen(_loginDisplay->facebookLoginBtn, PointerEvent::CLICK, [this] { onFacebookLoginClicked(); });
    listen(_loginDisplay->playAsGuestBtn, PointerEvent::CLICK, [this] { onPlayAsGuestClicked(); });
    loginHolder->visible = true;
    // This method and showMainLoader each hide the other's holder, so the login screen and the
    // loader do not show together.
    mainLoaderHolder->visible = false;
}

void Client::removeLoginScreen() {
    _loginDisplay = nullptr;
    loginHolder->removeAllChildren();
    loginHolder->visible = false;
}

void Client::onPlayAsGuestClicked() {
    showMainLoader();
    raise(ClientEvent::LOG_IN_AS_GUEST);
}

void Client::onFacebookLoginClicked() {
    showMainLoader();
    raise(ClientEvent::INIT_SOCIAL_SERVICE, {key::auto_login = false});
}

void Client::showMainLoader() {
    _showingLoader = true;
    // Undoes the fade that hideMainLoader left behind.
    _mainLoader->alpha = 1;
    mainLoaderHolder->visible = true;
    removeLoginScreen();
}

void Client::hideMainLoader() {
    // The lobby appears before the fade starts, so that it is already there behind the loader as
    // that grows transparent.
    showLobby(true);
    // Without a visible loader there is no fade to wait for, and CHECK_FIRST_TIMER is not raised.
    if (!mainLoaderHolder->visible) return;
    _mainLoader->fadeOut([this] {
        mainLoaderHolder->visible = false;
        raise(ClientEvent::CHECK_FIRST_TIMER);
    });
}

void Client::updateLoadPercentageByItem(unsigned remainingItems, unsigned totalItems) {
    _mainLoader->advanceTo(shareOfItemsDone(remainingItems, totalItems));
}

// With 3 of 8 items remaining and 50 percent of the current one, itemWeight is trunc(12.5) = 12
// and the bar goes to 62.5 + 6 = 68.5. Rounding down keeps even a full item, at 74.5, below the 75
// that its completion brings.
void Client::updateLoadPercentage(unsigned remainingItems, unsigned totalItems, double percentage) {
    const double itemWeight = std::trunc(100.0 / totalItems);
    _mainLoader->advanceTo(shareOfItemsDone(remainingItems, totalItems) + std::trunc(percentage * itemWeight / 100));
}

void Client::createDestinationLoader() {
    _destinationLoaderManager->initializeLoader(*destinationLoaderHolder);
}

void Client::removeDestinationLoader() {
    _destinationLoaderManager->destroy();
}

void Client::showGameshopHolder() {
    footerView->leaderboardHolder->visible = false;
    footerView->gameshopHolder->visible = true;
    footerView->setDepth(UPPER);
    mainView->setDepth(LOWER);
}

void Client::showFriendsLeaderboardHolder() {
    footerView->leaderboardHolder->visible = true;
    footerView->gameshopHolder->visible = false;
    footerView->setDepth(LOWER);
    mainView->setDepth(UPPER);
}

void Client::showProcessNotifier(std::string_view text) {
    // The same notifier serves all texts of a run, so it joins the pop-up layer only when it is
    // not up already.
    if (!_processNotifier->onStage()) PopUpLayer::addPopUp(_processNotifier);
    _processNotifier->show(text);
}

void Client::hideProcessNotifier(std::string_view text, bool fade) {
    _processNotifier->hide(
        text, fade, [notifier = _processNotifier.get()] { PopUpLayer::removePopUp(*notifier); }, 1s);
}

bool Client::wantsSound() const {
    return _active && profileBarView->soundButton.enable();
}

void Client::onActivationChanged(bool active) {
    _active = active;
    // With the button off nothing is raised, so a window that regains the focus does not unmute a
    // game the player has silenced. _active is recorded either way, for wantsSound.
    if (profileBarView->soundButton.enable()) raise(active ? SoundEvent::UNMUTE : SoundEvent::MUTE);
}

} // namespace vevizir::shell
