/*
 * Connects the device's social network to the game's login flow. init adds the handlers, starts
 * the network and calls login, which either asks the network to authenticate or, when that is done
 * already, goes straight on to onLoggedIn. The token then lands in the GameModel before the
 * context bus is told. Whether a login on the game server has begun decides if a missing network
 * or a cancelled dialog is announced.
 */
#include "game/service/social/SocialLogin.h"

#include "device/Device.h"
#include "device/SocialNetwork.h"
#include "game/event/ClientEvent.h"

namespace vevizir::inline service {

using device::Device;
using device::SocialNetworkEvent;

void SocialLogin::init(const std::string& applicationId, bool autoLogIn) {
    _autoLogIn = autoLogIn;
    // Set before the network is looked up, so that an automatic login without a network ends
    // quietly at the check below.
    if (autoLogIn) _serverLoginBegun = true;

    const auto network = Device::current().social;
    if (!network) {
        // A stored token is good on the game server without the network.
        if (!serverLoginBegun()) onFailed();
        return;
    }
    // A later init must not add them again.
    listen(*network, SocialNetworkEvent::LOGGED_IN, Handler::keyed(this, [this] { onLoggedIn(); }));
    listen(*network, SocialNetworkEvent::LOGIN_CANCELLED, Handler::keyed(this, [this] { onCancelled(); }));
    listen(*network, SocialNetworkEvent::LOGIN_FAILED, Handler::keyed(this, [this] { onFailed(); }));
    // The handlers are in place by now, so a result that comes during init or login is not missed.
    network->init(applicationId);
    login();
}

void SocialLogin::login() {
    // Needs no null check: init is the one caller and has returned already when there is no
    // network.
    device::ISocialNetwork& network = *Device::current().social;
    if (!network.isAuthenticated()) network.authenticate("basic_info, email");
    else if (!serverLoginBegun()) onLoggedIn();
}

void SocialLogin::onLoggedIn() {
    // From here on a cancelled dialog is no longer announced.
    _serverLoginBegun = true;
    // Stored before the event goes out, so that its receivers find the token in the model.
    game->accessToken = require(Device::current().social, "the social network").accessToken();
    contextBus.send(ClientEvent::LOG_IN_WITH_FACEBOOK, {key::auto_login = _autoLogIn});
}

void SocialLogin::onCancelled() const {
    if (!serverLoginBegun()) contextBus.send(ClientEvent::SOCIAL_LOGIN_CANCELLED);
}

void SocialLogin::onFailed() const {
    moduleBus.send(ClientEvent::SOCIAL_API_ERROR, {key::error = "Facebook login failed"});
}

} // namespace vevizir::inline service
