/*
 * Declares the tracking service, the names it reports under, and the commands that drive it from
 * events. InitializeTrackerCommand must run first, because the service drops everything until init
 * has switched production mode on. After that, trackingEvent builds an event anywhere in the game
 * and TrackEventCommand turns it into a trackEvent call under the client category.
 */
#pragma once

#include "engine/framework/Command.h"

#include <optional>

namespace vevizir::inline service {

// What the commands depend on, so that they work with any implementation.
class ITrackingService {
public:
    using Label = std::optional<std::string>;

    // Lets an implementation be deleted through this interface.
    virtual ~ITrackingService() = default;

    // Outside production mode, and before this call, everything is dropped.
    virtual void init(bool productionMode, const std::string& account, bool trackLaunch = true,
                      const Label& launchLabel = {}) = 0;
    // Both tell whether the event was accepted.
    virtual bool trackLaunch(const Label& label = {}) = 0;
    // False means that the event was dropped outside production mode or refused by the tracker;
    // the caller cannot tell which.
    virtual bool trackEvent(const std::string& category, const std::string& action, const Label& label = {},
                            std::optional<double> value = {}) = 0;
    // Gives no result, so a dropped page goes unnoticed by the caller.
    virtual void trackPage(const std::string& page) = 0;
};

// Reports what the player does, and how loading goes, to the device's analytics. Its constants are the vocabulary of
// CLIENT_TRACK_EVENT.
class TrackingService final : public ITrackingService {
public:
    // TrackEventCommand puts every event under this category. The launch is the exception, tracked
    // under "App" by trackLaunch.
    static constexpr auto CATEGORY_CLIENT = "tracking_category_client";

    // For the optional label of an event, to tell the start of a load from its end: the same load
    // action can be sent once with each.
    static constexpr auto LABEL_LOADING = "tracking_label_loading";
    static constexpr auto LABEL_LOADED = "tracking_label_loaded";

    // Values for the action of an event. The string is what reaches the tracker, so changing one
    // makes later events count under a new name, while renaming the constant changes nothing in
    // the reports.
    static constexpr auto ACTION_GAME_ERROR = "tracking_action_game_error";
    static constexpr auto ACTION_GAME_LOADED = "tracking_action_game_loaded";
    static constexpr auto ACTION_LOAD_GAME_DATA = "tracking_action_load_game_data";
    static constexpr auto ACTION_LOAD_USER_DATA = "tracking_action_load_user_data";
    static constexpr auto ACTION_LOAD_DESTINATION_SELECTOR_MODULE = "tracking_action_load_destination_selector_module";
    static constexpr auto ACTION_LOAD_FRIENDS_LEADERBOARD_MODULE = "tracking_action_load_friends_leaderboard_module";
    static constexpr auto ACTION_LOAD_RECENET_WINNERS_MODULE = "tracking_action_load_recent_winner_module";
    static constexpr auto ACTION_LOAD_SLOT_MODULE = "tracking_action_load_slot_module";
    static constexpr auto ACTION_LOAD_GIFTSHOP_MODULE = "tracking_action_load_giftshop_module";
    static constexpr auto ACTION_LOAD_BUY_CURRENCY_MODULE = "tracking_action_load_buy_currency_module";
    static constexpr auto ACTION_LOAD_BONUS_GAME_MODULE = "tracking_action_load_bonus_game_module";
    static constexpr auto ACTION_SHARE_ACHIEVEMENT = "tracking_action_share_achievement";
    static constexpr auto ACTION_CLOSE_SHARE_ACHIEVEMENT_WINDOW = "tracking_action_close_share_window";
    static constexpr auto ACTION_OPEN_GIFTSHOP_FROM_WELCOME = "tracking_action_open_giftshop_from_welcome";
    static constexpr auto ACTION_OPEN_POSTCARDSSHOP_FROM_WELCOME = "tracking_action_open_postcardshop_from_welcome";
    // Name and value differ in wording here, as in a few others, so search the reports for the
    // value.
    static constexpr auto ACTION_TAB_SELECTED = "tracking_action_click_tab";
    static constexpr auto ACTION_LOAD_DESTINATION = "tracking_action_load_destination";
    static constexpr auto ACTION_CLOSE_DESTINATION = "tracking_action_close_destination";
    static constexpr auto ACTION_CLICK_SEND_POSTCARD_FROM_DESTINATION =
        "tracking_action_click_send_postcards_from_destination";
    static constexpr auto ACTION_OPEN_BUY_COINS_POP_UP = "tracking_action_open_buy_coins_pop_up";
    static constexpr auto ACTION_OPEN_BUY_TOKENS_POP_UP = "tracking_action_open_buy_tokens_pop_up";
    static constexpr auto ACTION_CLICK_BIGGEST_WINNERS = "tracking_action_click_biggest_winner";
    static constexpr auto ACTION_CLICK_SEND_POSTCARDS_FROM_POP_UP = "tracking_action_click_send_postcards_from_pop_up";
    static constexpr auto ACTION_CLOSE_SEND_POSTCARDS_POP_UP = "tracking_action_close_send_postcards_pop_up";
    static constexpr auto ACTION_CLICK_INVITE_FRIENDS_FROM_POP_UP = "tracking_action_click_invite_friends_from_pop_up";
    static constexpr auto ACTION_CLOSE_INVITE_FRIENDS_POP_UP = "tracking_action_close_invite_friends_pop_up";
    static constexpr auto ACTION_CLICK_NEW_GIFT_HEADER_BUTTON = "tracking_action_click_new_gift_header_button";
    static constexpr auto ACTION_CLICK_NEW_POSTCARD_HEADER_BUTTON = "tracking_action_click_new_postcard_header_button";

    // Default arguments are taken from the type a call is made through, not from the object. These
    // must therefore equal the interface's, or the same call would behave differently through the
    // class and through ITrackingService.
    void init(bool productionMode, const std::string& account, bool trackLaunch = true,
              const Label& launchLabel = {}) override;
    bool trackLaunch(const Label& label = {}) override;
    bool trackEvent(const std::string& category, const std::string& action, const Label& label = {},
                    std::optional<double> value = {}) override;
    void trackPage(const std::string& page) override;

private:
    // False until init, which alone sets it. trackEvent and trackPage test it before they reach
    // for the tracker, and trackLaunch is covered because it goes through trackEvent.
    bool _produtionMode = false;
};

// A CLIENT_TRACK_EVENT, for a view to raise or an actor to send on the module bus.
Event trackingEvent(std::string action, std::optional<std::string> label = {});

// On CLIENT_INITIALIZE_TRACKER.
class InitializeTrackerCommand final : public Command {
    // Must be the same service as the one TrackEventCommand gets, since the production flag set
    // here lives in that object.
    Inject<ITrackingService> tracking{*this};
    void execute(const Event& event) override;
};

// On CLIENT_TRACK_EVENT.
class TrackEventCommand final : public Command {
    Inject<ITrackingService> tracking{*this};
    // Needs an action in the event; the label may be absent. A numeric value is not read from the
    // event, so none is passed on.
    void execute(const Event& event) override;
};

} // namespace vevizir::inline service
