/*
 * Shows invitation and free gift dialogs one at a time, and turns the end of each into events.
 * open queues a request and shows it if nothing else is waiting; the network's notice leads
 * through onNotice to finish, which drops the front request, shows the next and announces the
 * result. The purpose travels with the dialog and comes back in the notice, so the announcement
 * does not depend on the queue.
 */
#include "game/service/social/RequestDialogs.h"

#include "device/Device.h"
#include "game/event/ClientEvent.h"
#include "game/event/SocialEvent.h"

#include <fmt/format.h>

namespace vevizir::inline service {

using device::Device;
using device::SocialNetworkEvent;

namespace {

// The members of a dialog's purpose.
constexpr auto IS_INVITATION = "isInvitation";
constexpr auto GIFT_TYPE = "giftType";

std::string joined(const std::vector<std::string>& ids) {
    return fmt::to_string(fmt::join(ids, ","));
}

// The player may have changed them in the dialog.
std::vector<std::string> recipientsOf(const Json& result) {
    std::vector<std::string> ids;
    for (const auto& [name, value] : result.members()) {
        // From the members request, to[0] = 11 and to[1] = 12 this takes 11 and 12.
        if (name.find("to[") != std::string::npos) ids.push_back(value.text());
    }
    return ids;
}

} // namespace

void RequestDialogs::onInjected() {
    const auto network = Device::current().social;
    if (!network) return;
    for (const EventType& type : {SocialNetworkEvent::DIALOG_FINISHED, SocialNetworkEvent::DIALOG_CANCELLED,
                                  SocialNetworkEvent::DIALOG_FAILED}) {
        listen(*network, type, [this](const Event& event) { onNotice(event); });
    }
}

void RequestDialogs::open(Request request) {
    _requests.push_back(std::move(request));
    // The front request is the one on screen and stays queued until its dialog ends. A size of 1
    // therefore means that nothing was open; with more, finish shows this one in its turn.
    if (_requests.size() == 1) showFirst();
}

void RequestDialogs::showFirst() {
    const Request& request = _requests.front();
    const Json purpose =
        Json::object({{IS_INVITATION, request.kind == Kind::invitation}, {GIFT_TYPE, request.giftType}});
    const auto network = Device::current().social;
    // Without a network the request ends as unsent, but later, so that open has returned before
    // any event goes out.
    if (network) network->showRequestDialog(request.message, request.title, joined(request.friendIds), purpose);
    else after(0ms, [this, purpose] { finish(purpose, std::nullopt); });
}

void RequestDialogs::onNotice(const Event& event) {
    const device::SocialNotice& notice = event[device::key::socialNotice];
    // A feed dialog has no request in the queue; going on would remove one that is still open.
    if (notice.fromFeedDialog) return;
    // A dialog from before a restart has ended ahead of the new login, and the game server could only refuse its post.
    if (_requests.empty() && (game->isGuest || game->authenticityToken.empty())) return;
    // A finished dialog alone is not enough: one with an error code, or without data, is announced
    // as closed by the player.
    const bool sent =
        event.type == SocialNetworkEvent::DIALOG_FINISHED && notice.errorCode == 0 && notice.data.present();
    finish(notice.purpose, sent ? std::optional(notice.data) : std::nullopt);
}

void RequestDialogs::finish(const Json& purpose, const std::optional<Json>& result) {
    // The queue may be empty here, when a notice arrives that no queued request belongs to; the
    // purpose still says what to announce.
    if (!_requests.empty()) _requests.pop_front();
    // Comes before the events, so that a listener which calls open finds the next request already
    // in front and only joins the queue.
    if (!_requests.empty()) showFirst();

    const bool invitation = purpose[IS_INVITATION].flag();
    // Sent for each invitation that ends, whether or not it went out, and ahead of the event that
    // tells the result.
    if (invitation) moduleBus.send(ClientEvent::FB_FRIENDS_WINDOW_CLOSED);
    if (!result) return moduleBus.send(SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER);

    const std::string requestId = (*result)["request"].text();
    const std::vector<std::string> recipients = recipientsOf(*result);
    const std::string giftType = purpose[GIFT_TYPE].text();
    if (invitation) {
        // Invitations carry the recipients as one text joined by commas, free gifts as a list;
        // listeners must read each in its own form.
        moduleBus.send(SocialEvent::INVITATIONS_SENT,
                       {key::requestId = requestId, key::userIds = joined(recipients), key::freeGiftType = giftType});
    } else {
        moduleBus.send(SocialEvent::FREE_GIFT_SENT,
                       {key::recipientFbIds = recipients, key::fbRequestId = requestId, key::freeGiftType = giftType});
    }
}

} // namespace vevizir::inline service
