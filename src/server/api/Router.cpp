/*
 * Maps request paths to handlers, and writes the configuration from which the client learns those
 * paths. Both come from the one table ROUTES, so a path changed there changes for the client too.
 * A request to an endpoint takes the game's lock, opens a transaction and goes to one of the two
 * forms of answer(): a login creates a session, and an action needs one and runs on its player. A
 * Refusal thrown on the way becomes an answer with an error, and a path that is not in the table
 * is left to the assets.
 */
#include "server/api/Router.h"

#include "server/api/Endpoints.h"
#include "server/base/Refusal.h"
#include "server/base/Secrets.h"

#include <algorithm>
#include <mutex>

namespace vevizir::server {
namespace {

using namespace endpoint;

using Login = Identity (*)(Game&, const Parameters&);
using Action = Json (*)(Call&);

// The client reads `error` as an object with a message, except for spins and souvenirs, where it reads a text.
enum class ErrorForm { Object, Text };

// One endpoint, as both the client and the server see it. The type of the handler decides whether
// a session is needed: a Login runs without one, an Action does not.
struct Route {
    const char* setting; // where the configuration names the path, within GameData
    Asking asking;
    std::string_view path;
    std::variant<Login, Action> handler;
    ErrorForm errorForm = ErrorForm::Object;
};

// It is the caller's login that is refused, and not what was asked.
struct LoginRefusal : Refusal {
    using Refusal::Refusal;
};

// Used for a receipt alone; other refusals keep the status of an ordinary answer.
constexpr int UNAUTHORIZED = 401;

// A GET that changes nothing is a READ; one that does (a login opens a session, the player's data hands out the day's
// bonus, a first visit pays its welcome coins) is an ACTING_GET, which the client sends on a connection of its own.
// The end of a visit counts as acting, although nothing here depends on it yet.
constexpr Asking READ = Asking::plainRead;
constexpr Asking ACTING_GET = Asking::actingGet;
constexpr Asking POST = Asking::post;

// The client appends this to the receipt path that it is given.
constexpr std::string_view PLATFORM_SUFFIX = "_android";

// The asking must fit what the handler does. Marking a handler that changes something as READ
// would allow a client to send it twice, and so to act twice. A path should stand here once, as
// route() takes the first match.
const Route ROUTES[] = {
    {"createGuestDataUrl", ACTING_GET, "/login/new_guest", createGuest},
    {"guestAuthDataUrl", ACTING_GET, "/login/guest", resumeGuest},
    {"mobileUserAuthDataUrl", ACTING_GET, "/login/social", socialLogin},

    {"userDataUrl", ACTING_GET, "/player/data", playerData},
    {"levelUpDataUrl", READ, "/player/next_level", nextLevel},
    {"userGiftsUrl", READ, "/player/gifts", ownedSouvenirs},
    {"badgeInventoryDataUrl", READ, "/player/badges", badgeCatalogue},
    {"postBadgeStatusUpdateUrl", POST, "/player/badge_viewed", badgeViewed},
    {"viewedNewDestinationUrl", POST, "/player/new_destination_viewed", newDestinationViewed},
    {"postUseAutoPromotionUrl", POST, "/player/promotion", usePromotion},
    {"postFeedbackUrl", POST, "/player/feedback", feedback},

    {"destinationDataUrl", READ, "/slot/destinations", destinations},
    {"slotDataUrl", ACTING_GET, "/slot/data", slotData},
    {"reelDataUrl", READ, "/slot/reels", reelData},
    {"spinUrl", ACTING_GET, "/slot/spin", spinReels, ErrorForm::Text},
    {"postBonusGameResultsUrl", ACTING_GET, "/slot/bonus_result", bonusResult},
    {"endGameUrl", ACTING_GET, "/slot/end", endVisit},

    {"Shopping/gameShopInventoryDataUrl", READ, "/shop/boosters", boosterInventory},
    {"Shopping/giftShopInventoryDataUrl", READ, "/shop/souvenirs", souvenirInventory},
    {"Shopping/collectionBuyRequestUrl", POST, "/shop/buy_souvenirs", buyCollectionItems, ErrorForm::Text},
    {"currencyPackagesDataUrl", READ, "/shop/packages", currencyPackages},
    {"currencyAmountUpdateUrl", POST, "/shop/receipt_android", receipt},

    {"giftedFbUsersUrl", READ, "/friends/gifted", giftedToday},
    {"invitedFbUsersUrl", READ, "/friends/invited", invitedToday},
    {"userCreateFreeGift", POST, "/friends/send_gift", sendGifts},
    {"invitationsUrl", POST, "/friends/invite", invite},
    {"userCollectFreeGiftUrl", POST, "/friends/collect_gift", collectFreeGift},
    {"userAcceptPostcardUrl", POST, "/friends/accept_postcard", acceptPostcard},
    {"updatePageLikedUrl", POST, "/friends/page_liked", pageLiked},
    {"updateSocialStatusUrl", POST, "/friends/social_status", socialStatus},
    {"friendsLeaderboardDataUrl", READ, "/friends/ranking", friendsRanking},
    {"leaderboardDataUrl", READ, "/friends/top_players", topRanking},
    {"recentWinnerDataUrl", READ, "/friends/recent_winners", recentWinners},
};

// The client stores these and never asks for them.
constexpr const char* UNUSED_SETTINGS[] = {"userAuthDataUrl",
                                           "userAcceptGiftUrl",
                                           "socialBarDataUrl",
                                           "closestPlayerDataUrl",
                                           "appCrossdomainUrl",
                                           "appBucketCrossdomainUrl",
                                           "assetBucketCrossdomainUrl",
                                           "Shopping/postcardInventoryDataUrl",
                                           "Shopping/gameShopBuyRequestUrl",
                                           "Shopping/giftShopBuyRequestUrl",
                                           "Shopping/postcardBuyRequestUrl",
                                           "Shopping/checkAmountForGiftUrl",
                                           "Modules/bonusGameModuleUrl"};

// An action and the object it is done to, with the names of the settings under which the client
// looks for the two.
struct Story {
    const char* actionSetting;
    const char* objectSetting;
    std::string verb;
    std::string object;
};

const Story STORIES[] = {
    {"playingDestination", "destination", "visit", "destination"},
    {"playingBonusGame", "bonusGame", "play", "bonus_game"},
    {"hitFiveInARow", "fiveInARow", "hit", "five_in_a_row"},
    {"winBigWin", "bigWin", "win", "big_win"},
    {"winMegaWin", "megaWin", "win", "mega_win"},
    {"winFreeSpin", "freeSpin", "win", "free_spin"},
    {"isFrequentFlyer", "frequentFlyer", "become", "frequent_flyer"},
    {"goUpLevel", "level", "reach", "level"},
};

// Uses the host by which the client reached the server, so that the addresses it is given work
// from where it is.
Json configuration(const std::string& host) {
    const std::string origin = "http://" + host;
    Json data{{"appDomain", host},
              {"appBucketDomain", host},
              {"assetBucketDomain", host + std::string(Assets::PICTURES)},
              {"externalAssetsUrl", origin + "/unused.pkg"},
              {"facebookAppUrl", origin + "/vevizir"},
              {"facebookNamespace", "vevizir"}};
    // The name is read as a JSON pointer, so a slash in it makes a nested object:
    // "Shopping/collectionBuyRequestUrl" is stored as that key within "Shopping". Missing objects
    // are created on the way.
    const auto setting = [&](const std::string& name) -> Json& { return data[Json::json_pointer("/" + name)]; };

    for (const Route& route : ROUTES) {
        std::string_view path = route.path;
        // The receipt's "/shop/receipt_android" is given out as "/shop/receipt"; with the suffix
        // that the client adds, it matches the table again.
        if (path.ends_with(PLATFORM_SUFFIX)) path.remove_suffix(PLATFORM_SUFFIX.size());
        setting(route.setting) = path;
    }
    for (const char* name : UNUSED_SETTINGS) setting(name) = "/unused";
    for (const Story& story : STORIES) {
        // The first story gives ":visit?destination=" for the action and "/story/destination?" for
        // the object.
        data["OpenGraph"][story.actionSetting] = ":" + story.verb + "?" + story.object + "=";
        data["OpenGraph"][story.objectSetting] = "/story/" + story.object + "?";
    }
    return {{"GameData", data}, {"fbClientId", "local"}, {"billingServiceId", "local"}, {"showInAppAd", "true"}};
}

Response jsonResponse(const Json& json) {
    return {.contentType = "application/json; charset=utf-8", .body = toText(json)};
}

Response answer(Game& game, const Request& request, Login login) {
    // Comes first, as it throws for a login that is refused; no session is then made.
    const Identity identity = login(game, Parameters(request.parameters));
    const std::string authenticity = newToken();
    Response response = jsonResponse({{"accessToken", identity.accessToken}, {"authenticityToken", authenticity}});
    response.session = newToken();
    // The database gets only the hashes of the session and of the authenticity token. The tokens
    // themselves leave with this response and cannot be read back later, so a client that loses
    // them has to log in again.
    game.database.addSession(hashOf(response.session), {identity.playerId, hashOf(authenticity)});
    game.lastLoggedIn = identity.playerId;
    return response;
}

Response answer(Game& game, const Request& request, Action action) {
    const Parameters parameters(request.parameters);
    // The session was stored under its hash, so what the client sends is hashed before the search.
    const std::optional<Session> session = game.database.findSession(hashOf(request.session));
    if (!session) throw LoginRefusal("You are not logged in.");
    // Only requests other than GET must carry the authenticity token, including those that Asking
    // calls acting but sends as a GET.
    if (request.method != "GET" && hashOf(parameters.text("authenticity_token")) != session->authenticityHash)
        throw LoginRefusal("The authenticity token is not that of this login.");

    Response response;
    // The answer is built inside, while the player is loaded and after the action has changed it.
    // If the action throws, playAs does not store the player.
    game.playAs(session->playerId, [&](Play& play) {
        Call call{play, game, parameters, "http://" + request.host};
        response = jsonResponse(action(call));
    });
    return response;
}

// Its status is 200: the client takes any other for a failure of the transport, and would not read the reason.
Response refusalResponse(const Refusal& refusal, ErrorForm form) {
    // Text gives {"error": "reason"} and Object gives {"error": {"message": "reason"}}.
    const Json error = form == ErrorForm::Text ? Json(refusal.what()) : Json{{"message", refusal.what()}};
    Response response = jsonResponse({{"error", error}});
    response.refused = true;
    return response;
}

} // namespace

std::vector<Endpoint> endpoints() {
    std::vector<Endpoint> all;
    // The paths are given in full, so the receipt's keeps the suffix that the configuration takes
    // off.
    for (const Route& route : ROUTES) all.push_back({route.setting, route.asking, std::string(route.path)});
    return all;
}

Response route(Game& game, const Request& request) {
    // The configuration and the assets are answered without the lock, so they must not touch the
    // parts of the game that it guards.
    if (request.path == CONFIGURATION_PATH) return jsonResponse(configuration(request.host));
    const Route* found = std::ranges::find(ROUTES, request.path, &Route::path);
    if (found == std::end(ROUTES)) return game.assets.serve(request);

    try {
        // Checked before the lock is taken, so a wrong method costs no transaction. It stands
        // within the try so that its refusal is answered in the route's own form.
        refuseUnless(request.method == (found->asking == POST ? "POST" : "GET"),
                     "This endpoint does not take that method.");
        // Held until the response is complete, so endpoints run one at a time and may share the
        // database, the random numbers and the forced spins.
        const std::scoped_lock lock(game.lock);
        Response response;
        game.database.transaction([&] {
            // The handler's type picks the overload of answer(). A refusal has to leave this
            // function as an exception: caught in here, it would look like a success and the
            // transaction would be committed.
            response = std::visit([&](auto handler) { return answer(game, request, handler); }, found->handler);
        });
        return response;
    } catch (const LoginRefusal& refusal) {
        // This clause must stay ahead of the one for Refusal, from which LoginRefusal derives;
        // after it, it would never be reached.
        Response response = refusalResponse(refusal, found->errorForm);
        // The client drops a receipt that has been answered, and posts one that failed again after its next login.
        if (found->handler == decltype(Route::handler)(receipt)) response.status = UNAUTHORIZED;
        return response;
    } catch (const Refusal& refusal) {
        return refusalResponse(refusal, found->errorForm);
    }
}

} // namespace vevizir::server
