#pragma once

#include "engine/core/Timer.h"
#include "engine/display/Sprite.h"

namespace vevizir::inline engine {
class Context;
}
namespace vevizir::inline model {
struct Settings;
}
namespace vevizir::inline kit {
class ProcessNotifier;
}
namespace vevizir::lobby {
class ProfileBarView;
}

namespace vevizir::shell {

class ClientContext;
class DestinationLoaderManager;
class FooterView;
class LoginSelectorDisplay;
class MainLoaderWidget;
class TutorialLayer;

// The application: it holds every other view, and runs an application context for as long as it is on the stage. It
// must leave the stage before it can be released, since its own mediator holds it.
class Client final : public Sprite {
public:
    explicit Client(std::shared_ptr<Settings> settings);

    // Null during a restart, and off the stage.
    std::shared_ptr<Context> context() const;

    // Throws the context away and builds a new one 1.5 s later, which logs in through the social network by itself or
    // else offers the login screen.
    void restartApp(bool forceFBLogIn = true);

    // For when the configuration has arrived.
    void showLoginScreen();
    // For when a login has been given up.
    void returnToLoginScreen();

    void showMainLoader();
    // Raises CHECK_FIRST_TIMER once the loader has faded.
    void hideMainLoader();
    void updateLoadPercentageByItem(unsigned remainingItems, unsigned totalItems);
    // With the percentage that has arrived of the item under way.
    void updateLoadPercentage(unsigned remainingItems, unsigned totalItems, double percentage);

    void createDestinationLoader();
    void removeDestinationLoader();
    DestinationLoaderManager& destinationLoaderManager() { return *_destinationLoaderManager; }

    // The footer's two states: before the slot with the boosters, and behind the lobby with the friends.
    void showGameshopHolder();
    void showFriendsLeaderboardHolder();

    void showProcessNotifier(std::string_view text);
    void hideProcessNotifier(std::string_view text, bool fade = true);

    // The sound button is on, and the window has the focus.
    bool wantsSound() const;

    // The lobby at index 0 and, while a destination is open, its slot at index 1.
    const std::shared_ptr<Sprite> mainView;
    const std::shared_ptr<FooterView> footerView;
    const std::shared_ptr<lobby::ProfileBarView> profileBarView;
    const std::shared_ptr<TutorialLayer> tutorialHolder;
    const std::shared_ptr<Sprite> destinationLoaderHolder;
    const std::shared_ptr<Sprite> mainLoaderHolder;
    const std::shared_ptr<Sprite> loginHolder;

private:
    void onAddedToStage() override { init(); }
    void onRemovedFromStage() override { tearDown(); }

    void init();
    void tearDown();
    void showLobby(bool show);

    void createLoginScreen();
    void removeLoginScreen();
    void onPlayAsGuestClicked();
    void onFacebookLoginClicked();
    void onActivationChanged(bool active);

    std::shared_ptr<Settings> _settings;
    std::shared_ptr<ClientContext> _mainContext;
    std::shared_ptr<MainLoaderWidget> _mainLoader;
    std::shared_ptr<DisplayObject> _backdrop;
    std::shared_ptr<DestinationLoaderManager> _destinationLoaderManager;
    std::shared_ptr<ProcessNotifier> _processNotifier;
    std::shared_ptr<LoginSelectorDisplay> _loginDisplay;
    Timer _restartTimer{*this};  // until the rebuild, and then until the automatic login
    bool _showingLoader = false; // a login is under way, so no login screen is wanted
    bool _forceFBLogIn = false;
    bool _active = true;
};

using ClientApp = Client;

} // namespace vevizir::shell
