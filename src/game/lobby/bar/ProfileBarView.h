/*
 * Declares the bar in three layers. The display binds the parts of the drawing to their widget
 * classes, the view owns the display and offers setters and a few buttons to the outside, and the
 * mediator stands between the view, the models and the buses. The view's other members refer into
 * the display, which makes the order of its members matter.
 */
#pragma once

#include "engine/framework/Mediator.h"
#include "engine/ui/Group.h"
#include "game/kit/BackButton.h"
#include "game/lobby/badge/NewBadgeManager.h"
#include "game/lobby/bar/ProfileBarWidgets.h"

namespace vevizir::inline model {
// The name is enough for the Inject member below; code that calls the model includes its header.
class UserModel;
}

namespace vevizir::lobby {

// Each reference is bound once, at construction, by the name of a part in the drawing, so a part
// renamed there must be renamed here too.
class ProfileBarDisplay final : public Clip {
public:
    ProfileBarDisplay() : Clip("ProfileBarDisplay") {}

    // Each balance has its own class, but the view needs only what the shared base offers.
    BalanceCounter& coinsAmountLbl = bind<ProfileBarCoinsAmountTextField>("coinsAmountLbl");
    BalanceCounter& tokensAmountLbl = bind<ProfileBarTokensAmountTextField>("tokensAmountLbl");
    HoverButton& buyCoinsBtn = bind<HoverButton>("buyCoinsBtn");
    HoverButton& buyTokensBtn = bind<HoverButton>("buyTokensBtn");
    // Plain clips rather than buttons: wireBalanceRollover() gives them their clicks and frames.
    Clip& coinsInvisibleButton = part("coinsInvisibleButton");
    Clip& tokensInvisibleButton = part("tokensInvisibleButton");
    LevelButton& levelButton = bind<LevelButton>("levelButton");
    XPBar& xpBar = bind<XPBar>("xpBar");
    BackButton& backToLobbyButton = bind<BackButton>("backToLobbyButton");
    SoundButton& soundButton = bind<SoundButton>("soundButton");
    CoinsRollover& coinsRollover = bind<CoinsRollover>("coinsRollover");
    TokensRollover& tokensRollover = bind<TokensRollover>("tokensRollover");
    LevelDataRollover& levelDataRollover = bind<LevelDataRollover>("levelDataRollover");
    BadgesRollover& badgesRollover = bind<BadgesRollover>("badgesRollover");
};

// The strip across the top of the lobby and the slot: balances, level, miles and badges. It outlives every restart.
class ProfileBarView final : public Group {
public:
    ProfileBarView();

    void setCoinsAmount(double coins) { display.coinsAmountLbl.setAmount(coins); }
    void increaseCoinsAmount(double coins) { display.coinsAmountLbl.countUpTo(coins); }
    void setTokensAmount(double tokens) { display.tokensAmountLbl.setAmount(tokens); }
    void increaseTokensAmount(double tokens) { display.tokensAmountLbl.countUpTo(tokens); }
    void setXp(double xp, double minXp, double maxXp);
    void setLevel(const LevelVo& level);
    void setBadges(std::size_t owned, std::size_t total);
    void showNewBadges(const OwnedBadgeList& owned, const BadgeList& catalogue, std::string_view countText);

    // Must stay ahead of the members below, which are initialised from it in order of declaration.
    ProfileBarDisplay& display = *add<ProfileBarDisplay>();
    BackButton& backToLobbyButton = display.backToLobbyButton; // the shell enables it while a slot is open
    SoundButton& soundButton = display.soundButton;

private:
    void wireButtons();
    void wireBuyButton(HoverButton& button, const EventType& showPopUp, const char* trackingAction);
    void wireBalanceRollover(Clip& button, Rollover& rollover);
    void closeWhenLeft(Clip& button, Rollover& rollover);
    // Whether it opened.
    bool toggle(Rollover& rollover);

    // Takes the sign's current y as its resting place and lifts it out of sight, so nothing may
    // move the sign before this is built.
    NewBadgeManager _newBadgeManager{display.badgesRollover};
};

// The models are read when an event arrives, not at registration, so counts and texts follow their
// state at that moment.
class ProfileBarMediator final : public Mediator<ProfileBarView> {
    Inject<UserModel> user{*this};
    Inject<BadgeModel> badgeModel{*this};

    void onRegister() override;
    void followBalances();
    void showBadgeCounts();
    void announceBadges();
};

} // namespace vevizir::lobby
