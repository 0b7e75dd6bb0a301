/*
 * Turns the game's social and store calls into requests to the device, and the graph answers into
 * events. Requests to the social network take their target from network(), which is null for a
 * guest, so such calls end quietly. Answers come later to onGraphAnswer, which sorts them by graph
 * path. Login, request dialogs and purchases go to three helpers that onInjected makes, so it must
 * have run before those calls. Calls to the hosting page pass the name of a callback as their last
 * argument.
 */
#include "game/service/social/JsFacebookService.h"

#include "device/Device.h"
#include "device/PageBridge.h"
#include "engine/core/Text.h"
#include "game/event/ClientEvent.h"
#include "game/event/SocialEvent.h"
#include "game/model/text/TextModel.h"
#include "game/service/purchase/StoreFront.h"
#include "game/service/social/RequestDialogs.h"
#include "game/service/social/SocialLogin.h"

namespace vevizir::inline service {

using device::Device;
using device::SocialNetworkEvent;

namespace {

// Only compared with the path in an answer. The question itself goes out through requestFriends,
// so its answer is recognised only if it carries exactly this path.
constexpr auto FRIENDS_PATH = "me/friends";
constexpr auto PERMISSIONS_PATH = "me/permissions";

std::shared_ptr<FriendVO> readFriend(const Json& record) {
    // A friend without a picture, or whose picture has no data, is still listed, with an empty
    // picture address.
    const Json picture = record["picture"].present() ? record["picture"]["data"] : Json();
    return std::make_shared<FriendVO>(FriendVO{
        .name = record["name"].text(),
        .fbId = record["id"].text(),
        .profilePictureUrl = picture.present() ? picture["url"].text() : "",
        .playingGame = record["installed"].flag(),
    });
}

// The id comes from another player and becomes a whole graph path, so it must not be able to name anything else.
bool isRequestId(std::string_view id) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    // "12_34" passes, while "me/feed" fails at the slash and "12?x" at the question mark. The
    // empty id needs its own test, because find_first_not_of finds nothing wrong in it.
    return !id.empty() && id.find_first_not_of(ALLOWED) == std::string_view::npos;
}

Json idsOf(const FriendList& friends) {
    Json::List ids;
    for (const auto& person : friends) ids.emplace_back(person->fbId);
    return Json::list(std::move(ids));
}

void callPage(const std::string& function, const Json::List& arguments) {
    Device::current().pageBridge->call(function, arguments);
}

} // namespace

void JsFacebookService::onInjected() {
    _login = injector().make<SocialLogin>();
    _requestDialogs = injector().make<RequestDialogs>();
    _storeFront = injector().make<StoreFront>();

    // Checked only after the helpers are made: the store works without a social network, so such a
    // device goes without the listeners alone.
    const auto social = Device::current().social;
    if (!social) return;
    // Both outcomes share one handler, which does not look at the type. The readers tell a failure
    // by the missing data.
    for (const EventType& type : {SocialNetworkEvent::REQUEST_ANSWERED, SocialNetworkEvent::REQUEST_FAILED}) {
        listen(*social, type, [this](const Event& event) { onGraphAnswer(event); });
    }
}

// Asked anew at each call, so a change of isGuest takes effect at once. The pointer is not owned;
// callers use it on the spot and do not keep it.
device::ISocialNetwork* JsFacebookService::network() const {
    return game->isGuest ? nullptr : Device::current().social.get();
}

void JsFacebookService::init(const std::string& applicationId, bool autoLogIn, const std::string&) {
    _login->init(applicationId, autoLogIn);
}

void JsFacebookService::initBillingService(const std::string& billingKey) {
    _storeFront->start(billingKey);
}

void JsFacebookService::buyCurrencyPackage(int packageId, const std::string&, double) {
    _storeFront->buy(packageId);
}

void JsFacebookService::inviteFriendsToJoinApp(const std::vector<std::string>& friendIds, const std::string& title,
                                               const std::string& message, const std::string& giftType) {
    // Only the guest is turned away here, not a device without a network: there RequestDialogs
    // still ends the request with SOCIAL_WINDOW_CLOSED_BY_USER. A guest's call ends in no event.
    if (!game->isGuest) _requestDialogs->open({RequestDialogs::Kind::invitation, friendIds, title, message, giftType});
}

void JsFacebookService::sendFreeGift(const std::vector<std::string>& friendIds, const std::string& title,
                                     const std::string& message, const std::string& giftType) {
    if (!game->isGuest) _requestDialogs->open({RequestDialogs::Kind::freeGift, friendIds, title, message, giftType});
}

void JsFacebookService::checkPublishPermission() {
    // The answer comes back under the same path, which is how onGraphAnswer hands it to
    // readPermissions.
    getUserData(PERMISSIONS_PATH);
}

void JsFacebookService::getFriends() {
    // These are the fields that readFriend reads; the two must change together.
    if (auto* social = network()) social->requestFriends("name,picture,installed,id");
}

void JsFacebookService::getUserData(const std::string& graphPath) {
    if (auto* social = network()) social->graphRequest(graphPath);
}

void JsFacebookService::onGraphAnswer(const Event& event) {
    // Answers to other paths, such as a wall post or a deleted request, are dropped here.
    const device::SocialNotice& notice = event[device::key::socialNotice];
    if (notice.graphPath == FRIENDS_PATH) readFriends(notice.data);
    else if (notice.graphPath == PERMISSIONS_PATH) readPermissions(notice.data);
}

void JsFacebookService::readFriends(const Json& answer) {
    // A failed load leaves the friends in the model as they were.
    if (!answer.present()) return moduleBus.send(ClientEvent::SOCIAL_API_ERROR, {key::error = "no friends loaded"});
    // Stored before the event goes out, so that its listeners already find the new list in the
    // model.
    friends->setFriends(answer["data"].map(readFriend));
    moduleBus.send(SocialEvent::FRIENDS_LOADED, {key::friends = friends->friends()});
}

void JsFacebookService::readPermissions(const Json& answer) const {
    // Without a usable answer neither event is sent: not knowing is kept apart from a refusal.
    if (!answer.present() || !answer["data"].present()) return;
    const Json permissions = answer["data"][std::size_t{0}];
    if (!permissions.present()) return;

    // {"data": [{"publish_actions": 1}]} counts as granted; a 0 or a missing entry counts as not
    // granted.
    const Json publish = permissions["publish_actions"];
    const bool granted = publish.present() && publish.number() != 0;
    moduleBus.send(granted ? SocialEvent::PUBLISH_TO_STREAM_PERMISSION_GRANTED
                           : SocialEvent::PUBLISH_TO_STREAM_PERMISSION_NOT_GRANTED);
}

void JsFacebookService::postToWall(const std::string& name, const std::string& caption, const std::string& description,
                                   const std::string& pictureUrl, const std::string&, const std::string& link) {
    auto* social = network();
    if (!social) return;

    const std::string target = link.empty() ? game->facebookAppUrl : link;
    const Json action = Json::object({{"name", "Play Vevizir"}, {"link", target + "?ref=wallpost"}});
    // Without the permission the player gets a feed dialog to post from; with it the post goes
    // straight to the graph. RequestDialogs skips the notices of feed dialogs, so this one does
    // not disturb its queue.
    if (!user->grantedPublishPermission) {
        return social->showFeedDialog(
            {name, description, caption, target, pictureUrl, Json::object({{"actions", action}})});
    }
    social->graphRequest("me/feed", "POST",
                         Json::object({{"name", name},
                                       {"description", description},
                                       {"caption", caption},
                                       {"link", target},
                                       {"picture", pictureUrl},
                                       {"actions", action}}));
}

void JsFacebookService::removeFbRequest(const std::string& requestId) {
    if (auto* social = network(); social && isRequestId(requestId)) social->graphRequest(requestId, "DELETE");
}

void JsFacebookService::postFbAction(const std::string& storyPath) {
    if (auto* social = network()) social->graphRequest("me/" + storyPath, "POST");
}

void JsFacebookService::requestPublishPermission() {
    // The one page call that is closed to guests; those below do not check.
    if (!game->isGuest) callPage("requestPublishPermission", {"requestPublishPermissionCallback"});
}

void JsFacebookService::sendGiftToFriends(const ItemVO&, const FriendList& recipients, const std::string& title,
                                          const std::string& text) {
    callPage("sendGiftToFriends", {title, text, idsOf(recipients), "giftRequestCallback"});
}

void JsFacebookService::sendPostcardToFriends(const PostcardVO& postcard, const FriendList& recipients,
                                              const std::string&, const std::string& title, const std::string& text) {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The digits of the user's id are followed by the milliseconds since the epoch: id "42" at
    // 1700000000000 gives 421700000000000. The time makes two postcards of one player differ
    // unless they are sent in the same millisecond.
    const double requestId = textToNumber(fmt::format("{}{}", user->fbId, sinceEpoch / 1ms));
    // The recipients go as the text of the list here, while sendGiftToFriends passes the list
    // itself.
    callPage("sendPostcardToFriends",
             {postcard.facebookShareArtLocation, title, text, TextModel::FacebookTagLine, idsOf(recipients).text(),
              requestId, game->facebookAppUrl, "postcardRequestCallback"});
}

void JsFacebookService::buyDestination(int destinationId, double playerId) {
    const Json order =
        Json::object({{"destination_id", destinationId}, {"user_id", playerId}, {"order_type", "destination"}});
    callPage("buyDestination", {order, "buyDestinationCallback"});
}

void JsFacebookService::sendMessage(const std::string& message) {
    callPage("sendMessage", {message, game->facebookAppUrl + "?ref=feed", "sendMessageCallback"});
}

void JsFacebookService::getUserCurrency() {
    callPage("getLocalCurrency", {"getLocalCurrencyCallback"});
}

} // namespace vevizir::inline service
