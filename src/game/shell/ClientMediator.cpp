/*
 * Turns bus events into calls on the entry view, and events that the views raise into bus events.
 * Selecting a destination puts up its loader and asks for the slot and shop modules, which arrive
 * later as events of their own and are then placed in the main view and the footer. Closing it
 * reverses this and brings back the lobby. What is open is not stored here but read from the main
 * view's children and the shared SlotModuleInfo record.
 */
#include "game/shell/ClientMediator.h"

#include "game/event/Events.h"
#include "game/lobby/bar/ProfileBarView.h"
#include "game/model/destination/DestinationVO.h"
#include "game/model/text/TextModel.h"
#include "game/service/tracking/TrackingService.h"
#include "game/shell/view/DestinationLoaderManager.h"
#include "game/shell/view/FooterView.h"
#include "game/shell/view/Tutorial.h"
#include "game/shop/ShoppingModule.h"

namespace vevizir::shell {

namespace {

// Places in the main view
constexpr std::size_t LOBBY = 0;
// Also serves as a test: more than SLOT children in the main view means that a slot is there.
constexpr std::size_t SLOT = 1;

constexpr unsigned GREETING_NAME_LENGTH = 9;

} // namespace

// The handlers and relays are set up before the two events at the end are sent. Those two keep
// their order, since the tracker has to be initialised before the first action is reported. A
// restart makes a new mediator, so both are sent once in each context.
void ClientMediator::onRegister() {
    followStartUp();
    placeModules();
    followDestinations();
    followTutorial();
    relayViewEvents();

    moduleBus.on(SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER, [this](const Event& e) {
        if (e.get(key::isShareTransaction)) view->hideProcessNotifier("", false);
    });

    moduleBus.send(ClientEvent::CLIENT_INITIALIZE_TRACKER,
                   {key::view = view, key::account = settings->analyticsAccount, key::productionMode = true});
    moduleBus.send(trackingEvent(TrackingService::ACTION_GAME_LOADED));
}

void ClientMediator::followStartUp() {
    contextBus.on(ClientEvent::GAME_CONFIG_DATA_RECEIVED, [this] { view->showLoginScreen(); });
    contextBus.on(ClientEvent::SHOW_MAIN_LOADER, [this] { view->showMainLoader(); });
    contextBus.on(ClientEvent::LOG_IN_AS_GUEST, [this] { view->footerView->showFacebookLoginScreen(); });
    contextBus.on(ClientEvent::SOCIAL_LOGIN_CANCELLED, [this] { view->returnToLoginScreen(); });
    contextBus.on(ClientEvent::LOAD_PERCENTAGE_UPDATE, [this](const Event& e) { onLoadPercentageUpdate(e); });
    contextBus.on(ClientEvent::GAME_READY, [this] { onGameReady(); });
    // True leads to an automatic social login after the rebuild, false to the login screen.
    contextBus.on(ClientEvent::RESTART_APPLICATION,
                  [this](const Event& e) { view->restartApp(e.get(key::facebook_login)); });
}

void ClientMediator::placeModules() {
    contextBus.on(ClientEvent::DESTINATIONS_MODULE_LOADED,
                  [this](const Event& e) { view->mainView->addChildAt(e[key::module], LOBBY); });
    contextBus.on(ClientEvent::SLOT_MODULE_LOADED, [this](const Event& e) {
        view->mainView->addChildAt(e[key::module], SLOT);
        // Hidden and not removed, so that closeDestination can show the lobby again without
        // loading it, and the slot keeps its index of 1.
        view->mainView->childAt(LOBBY).visible = false;
    });
    contextBus.on(ClientEvent::FRIENDS_LEADERBOARD_MODULE_LOADED, [this](const Event& e) {
        view->footerView->addFriendsLeaderboardToStage(e[key::module], user->firstTimer);
    });
    contextBus.on(ClientEvent::SHOPPING_MODULE_LOADED, [this](const Event& e) {
        // The event also announces shops of other types. Those, and a module that is no
        // ShoppingModule, are passed over here.
        const auto module = std::dynamic_pointer_cast<shop::ShoppingModule>(e[key::module]);
        if (module && module->shoppingType() == ShoppingType::GAME) view->footerView->addGameshopToStage(module);
    });
}

void ClientMediator::followDestinations() {
    moduleBus.on(DestinationSelectorEvent::DESTINATION_SELECTED, [this](const Event& e) { openDestination(e); });
    moduleBus.on(SlotEvent::CLOSE_SLOT, [this] { closeDestination(); });
    moduleBus.on(SlotEvent::SLOT_READY, [this] {
        view->removeDestinationLoader();
        // The way back opens only when the slot is ready; closeDestination and the client's
        // tearDown shut it again.
        view->profileBarView->backToLobbyButton.setEnable(true);
    });
    moduleBus.on(ClientEvent::SLOT_MODULE_LOADING, [this](const Event& e) {
        view->destinationLoaderManager().updateLoader(e.get(key::itemIndex), e.get(key::bytesLoaded),
                                                      e.get(key::bytesTotal));
    });
}

void ClientMediator::followTutorial() {
    moduleBus.on(ClientEvent::SHOW_LOBBY_TUTORIAL, [this] {
        const std::string name = game->isGuest ? "" : user->shortName(GREETING_NAME_LENGTH);
        view->tutorialHolder->showLobbyTutorial(TextModel::TutorialLobbyText(name));
    });
    moduleBus.on(ClientEvent::SHOW_SPIN_TUTORIAL, [this] { view->tutorialHolder->showSpinTutorial(); });
    moduleBus.on(ClientEvent::SHOW_MAX_BET_TUTORIAL, [this] { view->tutorialHolder->showMaxBetTutorial(); });
    moduleBus.on(ClientEvent::SHOW_BOOSTERS_TUTORIAL, [this] { view->tutorialHolder->showBoostersTutorial(); });
    moduleBus.on(ClientEvent::SHOW_COLLECTION_TUTORIAL, [this] { view->tutorialHolder->showCollectionTutorial(); });
    moduleBus.on(ClientEvent::HIDE_TUTORIAL, [this] { view->tutorialHolder->hideTutorial(); });
}

// An event relayed to the context bus can come back to this class: LOG_IN_AS_GUEST, raised by the
// login screen, reaches the handler in followStartUp, which puts the login panel in the footer.
void ClientMediator::relayViewEvents() {
    relay(view, contextBus,
          {ClientEvent::LOG_IN_AS_GUEST, ClientEvent::INIT_SOCIAL_SERVICE, ClientEvent::CHECK_FIRST_TIMER,
           ClientEvent::SHOW_LEADERBOARD_POPUP});
    relay(view, moduleBus, {SoundEvent::MUTE, SoundEvent::UNMUTE, ShoppingEvent::RESET_GAMESHOP_DISPLAY});
    relay(view->footerView, contextBus, {ClientEvent::RESTART_APPLICATION});
    relay(view->footerView, moduleBus, {SoundEvent::AIRPLANE_IN});
}

void ClientMediator::onLoadPercentageUpdate(const Event& event) {
    const unsigned remaining = event[key::remainingItems];
    const unsigned total = event[key::totalItems];
    // With 9 remaining of 8, the unsigned 8 - 9 would wrap round to a huge number and throw the
    // bar to its end, so such an update is dropped.
    if (remaining > total) return;

    const double percentage = event.get(key::percentage);
    // A percentage of 0 would add nothing in updateLoadPercentage either: with 3 of 8 remaining,
    // both ways give 62.5.
    if (percentage != 0) view->updateLoadPercentage(remaining, total, percentage);
    else view->updateLoadPercentageByItem(remaining, total);
}

void ClientMediator::onGameReady() {
    view->tutorialHolder->setupTutorial();
    view->hideMainLoader();
    // The idle countdown starts here, so the time spent on loading and on the login screen does
    // not count towards it.
    session->initialize(Stage::current());
    // The sound button outlives a restart, and no mute request has been heard until now.
    sounds->setSoundMuted(!view->wantsSound());
}

// The previous destination must be closed before the loader and the shop holder are shown, because
// closeDestination ends by bringing the friends strip to the footer and would undo the switch.
void ClientMediator::openDestination(const Event& event) {
    // This copy of the pointer keeps the destination alive for the reference below, whatever the
    // handlers of the events sent here do to the selection.
    const std::shared_ptr<DestinationVO> selected = event[key::selectedDestination];
    const DestinationVO& destination = require(selected, "the selected destination");

    if (event.get(key::closePrevious)) closeDestination();
    // closeDestination hides the tutorial too, but it does not run when closePrevious is off, as
    // when the first destination is opened by command.
    if (user->firstTimer) view->tutorialHolder->hideTutorial();
    view->createDestinationLoader();
    view->showGameshopHolder();

    contextBus.send(ClientEvent::LOAD_SLOT_MODULE, {key::selectedDestination = selected});
    contextBus.send(ClientEvent::LOAD_SHOPPING_MODULE, {key::shoppingType = ShoppingType::GAME});
    contextBus.send(SocialEvent::POST_FB_ACTION,
                    {key::destinationId = destination.id, key::fbObjectType = "destination"});
    moduleBus.send(trackingEvent(TrackingService::ACTION_LOAD_DESTINATION, destination.name));
}

// Can run with no slot open, as the tests on the children and on the package skip what is not
// there. With two children the slot at 1 goes, and the lobby at 0 is shown again; before the lobby
// has arrived, both tests fail.
void ClientMediator::closeDestination() {
    view->profileBarView->backToLobbyButton.setEnable(false);
    Sprite& mainView = *view->mainView;
    if (mainView.numChildren() > SLOT) mainView.childAt(SLOT).removeFromParent();
    if (mainView.numChildren() > LOBBY) mainView.childAt(LOBBY).visible = true;
    // The slot has left the stage by now, so its package is not unloaded under a view that still
    // shows. Emptying the record in the same step keeps a second close from unloading it twice.
    if (const auto package = std::exchange(slotModule->moduleInfo, nullptr)) package->unload();
    view->showFriendsLeaderboardHolder();
    view->tutorialHolder->hideTutorial(); // a balloon would point at a button that is gone
    moduleBus.send(trackingEvent(TrackingService::ACTION_CLOSE_DESTINATION));
}

} // namespace vevizir::shell
