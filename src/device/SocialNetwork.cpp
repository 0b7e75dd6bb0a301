/*
 * Plays a social network from a file of made-up people, and answers logins, graph requests and
 * dialogs with events. No answer comes inside the call that asked for it: it waits for the
 * prompter or a timer of no delay, then leaves through `notify`. The token is kept in the account
 * folder and read at construction, so a login lasts from one run to the next.
 */
#include "device/SocialNetwork.h"

#include "device/StandIn.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"
#include "engine/storage/RandomBytes.h"

#include <algorithm>
#include <fmt/format.h>

namespace vevizir::device {
namespace {

constexpr const char* TITLE = "Social network";
// The stored token is found by this key alone: under another one, the next login would make a new
// account.
constexpr const char* TOKEN_KEY = "access_token";
constexpr std::size_t TOKEN_BYTES = 32;
constexpr std::size_t ID_BYTES = 8;
constexpr std::size_t NAMES_SHOWN = 3;
constexpr int GENERAL_ERROR = 1;

// Swaps the data for an error but keeps the path, the purpose and the dialog flag, so that a
// listener can still tell what failed.
SocialNotice failed(SocialNotice notice, std::string message) {
    notice.data = {};
    notice.errorCode = GENERAL_ERROR;
    notice.errorMessage = std::move(message);
    return notice;
}

std::string newId() {
    return toHex(randomBytes(ID_BYTES));
}

} // namespace

// `_token` is read from `_account`, which must therefore stay declared before it. An account
// folder without a token gives an empty one, the same state that `logOut` leaves.
LocalSocialNetwork::LocalSocialNetwork(std::shared_ptr<Prompter> prompter, const std::filesystem::path& accountFolder,
                                       Disk& disk, std::filesystem::path friendsFile, std::string picturesUrl)
    : _prompter(std::move(prompter)), _account(accountFolder, disk), _friendsFile(std::move(friendsFile)),
      _picturesUrl(std::move(picturesUrl)), _token(_account.get(TOKEN_KEY).value_or("")) {}

void LocalSocialNetwork::init(const std::string& applicationId) {
    recordCall("social init {}", applicationId);
}

void LocalSocialNetwork::authenticate(const std::string& permissions) {
    recordCall("social authenticate {}", permissions);
    // A second call while the login dialog is open is recorded but asks nothing; the one outcome
    // serves both.
    if (std::exchange(_loggingIn, true)) return;

    const Prompt prompt{
        .title = TITLE,
        .heading = "Log in as " + world()["playerName"].optionalText().value_or("a made-up player"),
        .body = "Vevizir will see this made-up account's name, picture and friends, so that you can compete with them "
                "and exchange gifts.",
        .note = "This is a local simulation, not Facebook. It needs no password, and nothing leaves this computer.",
        .okLabel = "Log in"};
    _prompter->ask(*this, script.login, prompt, [this](Outcome outcome) { finishLogin(outcome); });
}

void LocalSocialNetwork::finishLogin(Outcome outcome) {
    // Lowered before any event goes out, so that a listener may call `authenticate` again at once.
    _loggingIn = false;
    if (outcome == Outcome::cancelled) return notify(SocialNetworkEvent::LOGIN_CANCELLED);
    if (outcome == Outcome::failed) return notify(SocialNetworkEvent::LOGIN_FAILED, failed({}, "login refused"));

    // The token is the account, so one that could not be kept is never handed out: its coins would be lost.
    try {
        // Made at the first login only. A later one finds the stored token and returns to the same
        // account.
        if (!_account.get(TOKEN_KEY)) _account.set(TOKEN_KEY, "social-" + toHex(randomBytes(TOKEN_BYTES)));
        // Read back rather than taken from the value just made, so what is handed out is what the
        // account really holds.
        _token = require(_account.get(TOKEN_KEY), "the account");
    } catch (const Failure& failure) {
        warn("the social account cannot be kept: {}", failure.what());
        return notify(SocialNetworkEvent::LOGIN_FAILED, failed({}, failure.what()));
    }
    notify(SocialNetworkEvent::LOGGED_IN);
}

void LocalSocialNetwork::logOut() {
    // Clears the copy in memory and leaves the stored token, without which the next login would
    // start a new account.
    _token.clear();
    after(0ms, [this] { notify(SocialNetworkEvent::LOGGED_OUT); });
}

void LocalSocialNetwork::graphRequest(const std::string& path, const std::string& method, const Json& parameters) {
    recordCall("social graph {} {}{}", method, path, parameters.present() ? " " + parameters.dump() : "");
    // The parameters are only recorded: the answer depends on the path and the method.
    answerLater(path, method);
}

void LocalSocialNetwork::requestFriends(const std::string& fields) {
    recordCall("social friends {}", fields);
    // The fields do not shape the answer either; each friend comes with the same four members.
    answerLater("me/friends", "GET");
}

void LocalSocialNetwork::answerLater(const std::string& path, const std::string& method) {
    after(0ms, [this, path, method] {
        // Checked when the answer is due, not when the request was made, so a logout or a change
        // of script in between counts.
        const bool reachable = isAuthenticated() && !script.graphFails;
        const SocialNotice notice{.data = reachable ? graphAnswer(path, method) : Json(), .graphPath = path};
        // Absent data is the one sign of failure, so an unknown path and an unreachable network
        // end alike.
        if (notice.data.present()) notify(SocialNetworkEvent::REQUEST_ANSWERED, notice);
        else notify(SocialNetworkEvent::REQUEST_FAILED, failed(notice, "request refused"));
    });
}

// Absent for a path that this network does not know.
Json LocalSocialNetwork::graphAnswer(const std::string& path, const std::string& method) const {
    // Wraps the list of friends and also each picture, so a picture's address is found under
    // picture, data, url.
    const auto data = [](Json content) { return Json::object({{"data", std::move(content)}}); };
    const auto record = [&](const Json& person) {
        // The id becomes one segment of the path, so it is encoded: a slash in it would otherwise
        // start another segment.
        const std::string picture = fmt::format("{}/{}/picture", _picturesUrl, url::encode(person["id"].text()));
        return Json::object({{"id", person["id"].text()},
                             {"name", person["name"]},
                             {"installed", person["installed"].flag()},
                             {"picture", data(Json::object({{"url", picture}}))}});
    };

    // The method is looked at before the path, so a POST or DELETE succeeds on any path, even an
    // unknown one. Neither changes anything that a later request could read.
    if (method == "POST") return Json::object({{"id", newId()}});
    if (method == "DELETE") return Json::object({{"success", true}});
    if (path == "me") return Json::object({{"name", world()["playerName"]}});
    if (path == "me/friends") return data(Json::list(world()["friends"].map(record)));
    if (path == "me/permissions") {
        return data(
            Json::list({Json::object({{"basic_info", 1}, {"publish_actions", script.publishGranted ? 1 : 0}})}));
    }
    return {};
}

void LocalSocialNetwork::showRequestDialog(const std::string& message, const std::string& title,
                                           const std::string& recipients, const Json& purpose) {
    recordCall("social requestDialog {} \"{}\" \"{}\"", recipients, title, message);
    std::vector<std::string> ids = split(recipients, ",");
    // Drops the empty entries: "12,,34" leaves 12 and 34.
    std::erase(ids, "");

    // A flat object, one member for each recipient: 12 and 34 give "request", "to[0]" = 12 and
    // "to[1]" = 34.
    Json::Members result = {{"request", newId()}};
    for (std::size_t i = 0; i < ids.size(); ++i) result.emplace_back(fmt::format("to[{}]", i), ids[i]);

    const Prompt prompt{.title = TITLE,
                        .heading = title,
                        .body = fmt::format("To: {}\n{}", namesOf(ids), message),
                        .note =
                            "This is a local simulation. These friends are made up, and no real person is written to.",
                        .okLabel = "Send"};
    const SocialNotice notice{.data = Json::object(std::move(result)), .purpose = purpose};
    // Without a login the outcome is forced to failed, whatever the script says, so no panel is
    // shown and the failure follows in the next turn.
    _prompter->ask(*this, isAuthenticated() ? script.requestDialog : Outcome::failed, prompt,
                   [this, notice](Outcome outcome) { finishDialog(outcome, notice); });
}

void LocalSocialNetwork::showFeedDialog(const FeedPost& post) {
    recordCall("social feedDialog \"{}\" \"{}\" \"{}\" {} {} {}", post.name, post.description, post.caption, post.link,
               post.pictureUrl, post.extraParameters.dump());
    const Prompt prompt{.title = TITLE,
                        .heading = post.name,
                        .body = fmt::format("{}\n{}", post.caption, post.description),
                        .note = "This is a local simulation. Nothing is published, and nothing leaves this computer.",
                        .okLabel = "Share"};
    _prompter->ask(*this, isAuthenticated() ? script.feedDialog : Outcome::failed, prompt, [this](Outcome outcome) {
        // Both dialogs end in the same events, and `fromFeedDialog` tells them apart. The post's
        // id reaches the listener only when the dialog was accepted, as `finishDialog` clears the
        // data otherwise.
        finishDialog(outcome, {.data = Json::object({{"post_id", newId()}}), .fromFeedDialog = true});
    });
}

void LocalSocialNetwork::finishDialog(Outcome outcome, SocialNotice notice) {
    switch (outcome) {
    case Outcome::accepted: return notify(SocialNetworkEvent::DIALOG_FINISHED, notice);
    case Outcome::failed: return notify(SocialNetworkEvent::DIALOG_FAILED, failed(notice, "dialog refused"));
    // Keeps the purpose and carries no error code: cancelling is not a failure.
    case Outcome::cancelled: notice.data = {}; return notify(SocialNetworkEvent::DIALOG_CANCELLED, notice);
    }
}

// Without a readable file the network works on, with nobody in it.
Json LocalSocialNetwork::world() const {
    try {
        // Read anew at each call, so an edited file shows in the next answer.
        const Json world = Json::parse(require(readFile(_friendsFile), "the file"));
        // Called for its check alone: a file without "friends" is treated like one that cannot be
        // read.
        world.required("friends");
        return world;
    } catch (const Failure& failure) {
        warn("{}: {}", _friendsFile.string(), failure.what());
        return Json::object();
    }
}

// "Amelia Hart, Ben Ito, Cara Diaz and 4 more"
std::string LocalSocialNetwork::namesOf(const std::vector<std::string>& ids) const {
    std::vector<std::string> names;
    for (const Json& person : world()["friends"]) {
        // Goes through the file, so the names come in its order and not in that of the recipients.
        const bool chosen = std::ranges::find(ids, person["id"].text()) != ids.end();
        if (chosen && names.size() < NAMES_SHOWN) names.push_back(person["name"].text());
    }
    // Recipients that the file does not know count among the others: seven ids with three names
    // shown leave 4. The `min` keeps the unsigned difference from wrapping when the file lists one
    // id twice and so gives more names than ids.
    const std::size_t others = ids.size() - std::min(names.size(), ids.size());
    // No name was found, so `others` is the number of all the recipients.
    if (names.empty()) return fmt::format("{} of your friends", others);
    return fmt::format("{}{}", fmt::join(names, ", "), others > 0 ? fmt::format(" and {} more", others) : "");
}

void LocalSocialNetwork::notify(const EventType& type, SocialNotice notice) {
    // The notice is this call's own copy, so a script can alter what the listeners get and nothing
    // else. Successes and failures both pass here.
    if (script.tamper) script.tamper(notice);
    raise(type, {key::socialNotice = std::move(notice)});
}

} // namespace vevizir::device
