#pragma once

#include "device/Prompter.h"
#include "engine/core/EventDispatcher.h"
#include "engine/json/Json.h"
#include "engine/storage/EncryptedStore.h"

namespace vevizir::device {

// Each carries key::socialNotice, and none is raised inside the call that it answers.
struct SocialNetworkEvent : EventClass<"SocialNetworkEvent"> {
    static constexpr Type DIALOG_FINISHED{"social_dialog_finished"};
    static constexpr Type DIALOG_CANCELLED{"social_dialog_cancelled"};
    static constexpr Type DIALOG_FAILED{"social_dialog_failed"};
    static constexpr Type LOGGED_IN{"social_logged_in"};
    static constexpr Type LOGGED_OUT{"social_logged_out"};
    static constexpr Type LOGIN_CANCELLED{"social_login_cancelled"};
    static constexpr Type LOGIN_FAILED{"social_login_failed"};
    static constexpr Type REQUEST_ANSWERED{"social_request_answered"};
    static constexpr Type REQUEST_FAILED{"social_request_failed"};
};

struct SocialNotice {
    std::string rawJson() const { return data.present() ? data.dump() : ""; }

    // Absent when there is none.
    // A request dialog's:   {"request": "8f2c", "to[0]": "100001", "to[1]": "100002"}
    // "me/friends":         {"data": [{"id", "name", "installed", "picture": {"data": {"url"}}}, ...]}
    // "me/permissions":     {"data": [{"publish_actions": 0, ...}]}
    Json data;
    std::string graphPath; // of the request that is answered
    Json purpose;          // what a request dialog was opened with
    bool fromFeedDialog = false;
    int errorCode = 0; // 0 for success
    std::string errorMessage;
};

namespace key {
inline constexpr Key<SocialNotice> socialNotice{"socialNotice"};
}

struct FeedPost {
    std::string name;
    std::string description;
    std::string caption;
    std::string link;
    std::string pictureUrl;
    Json extraParameters;
};

class ISocialNetwork : public EventDispatcher {
public:
    virtual void init(const std::string& applicationId) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(const std::string& permissions) = 0;
    // "" while nobody is authenticated.
    virtual std::string accessToken() const = 0;

    // The method is "GET", "POST" or "DELETE".
    virtual void graphRequest(const std::string& path, const std::string& method = "GET",
                              const Json& parameters = {}) = 0;
    // Answered with the graph path "me/friends".
    virtual void requestFriends(const std::string& fields) = 0;

    // The recipients are ids joined by ",". The purpose is the caller's own, and comes back in the notice.
    virtual void showRequestDialog(const std::string& message, const std::string& title, const std::string& recipients,
                                   const Json& purpose = {}) = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;
};

// A social network that exists only on this machine: one account, remembered between runs, and made-up friends.
class LocalSocialNetwork final : public ISocialNetwork {
public:
    // For tests.
    struct Script {
        ScriptedOutcome login;
        ScriptedOutcome requestDialog;
        ScriptedOutcome feedDialog;
        bool graphFails = false;
        bool publishGranted = false;
        // May change a notice before it is raised.
        std::function<void(SocialNotice&)> tamper;
    } script;

    // A person's picture is at <picturesUrl>/<id>/picture.
    // The account is changed through `disk`, which outlives the network.
    LocalSocialNetwork(std::shared_ptr<Prompter> prompter, const std::filesystem::path& accountFolder, Disk& disk,
                       std::filesystem::path friendsFile, std::string picturesUrl);

    void init(const std::string& applicationId) override;
    bool isAuthenticated() const override { return !_token.empty(); }
    void authenticate(const std::string& permissions) override;
    std::string accessToken() const override { return _token; }
    void graphRequest(const std::string& path, const std::string& method = "GET", const Json& parameters = {}) override;
    void requestFriends(const std::string& fields) override;
    void showRequestDialog(const std::string& message, const std::string& title, const std::string& recipients,
                           const Json& purpose = {}) override;
    void showFeedDialog(const FeedPost& post) override;

    // As when the player logs out in the network's own app. The account stays, for the next login.
    void logOut();

private:
    void finishLogin(Outcome outcome);
    void finishDialog(Outcome outcome, SocialNotice notice);
    void answerLater(const std::string& path, const std::string& method);
    Json graphAnswer(const std::string& path, const std::string& method) const;
    Json world() const;
    std::string namesOf(const std::vector<std::string>& ids) const;
    void notify(const EventType& type, SocialNotice notice = {});

    std::shared_ptr<Prompter> _prompter;
    EncryptedStore _account;
    std::filesystem::path _friendsFile;
    std::string _picturesUrl;
    std::string _token;
    bool _loggingIn = false;
};

} // namespace vevizir::device
