#pragma once

#include "engine/tween/Tween.h"
#include "game/kit/Buttons.h"
#include "game/kit/FrequentFlyerCard.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

namespace vevizir::inline model {
class GameModel;
class UserModel;
} // namespace vevizir::inline model

namespace vevizir::popup {

// How today's bonus is made up. Every row multiplies the base bonus.
struct DailyBonus {
    unsigned levelIndex = 0;
    double dailyBonus = 0;      // the base, in coins
    double totalDailyBonus = 0; // what the server has credited, which is shown whatever the rows add up to
    unsigned dailyBonusDay = 0;
    double dailyBonusDayMultiplier = 0;
    double dailyBonusPageLikedMultiplier = 0;
    bool appLiked = false;
    std::string status;
    double dailyBonusFactor = 0; // of that status
    unsigned friendsPlaying = 0;
};

class DailyBonusPopUpDisplay final : public Clip {
public:
    DailyBonusPopUpDisplay() : Clip("DailyBonusPopUpDisplay") {}

    VTButton& startButton = bind<HoverButton>("startButton");
    VTButton& closeButton = bind<SmallCloseButton>("closeButton");
    VTButton& inviteFriendsButton = bind<HoverButton>("inviteFriendsButton");

    TextField& levelIndexTxt = field("levelIndexTxt");
    TextField& dailyBonusTxt = field("dailyBonusTxt");
    ProfileBarFFSTextField& frequentFlyerStatusLbl = bind<ProfileBarFFSTextField>("frequentFlyerStatusLbl");
    TextField& ffpMultiplierTxt = field("ffpMultiplierTxt");
    TextField& ffpBonusTxt = field("ffpBonusTxt");
    TextField& dayTxt = field("dayTxt");
    TextField& dayMultiplierTxt = field("dayMultiplierTxt");
    TextField& dayBonusTxt = field("dayBonusTxt");
    TextField& likeMultiplierTxt = field("likeMultiplierTxt");
    TextField& likeBonusTxt = field("likeBonusTxt");
    Clip& likeUsMc = part("likeUsMc");
    TextField& friendsTxt = field("friendsTxt");
    TextField& friendsMultiplierTxt = field("friendsMultiplierTxt");
    TextField& friendsBonusTxt = field("friendsBonusTxt");
    TextField& totalDailyBonusTxt = field("totalDailyBonusTxt");
};

// Counts up today's bonus row by row. The coins are already in the balance.
class DailyBonusPopUpView final : public PopUpView {
public:
    void setDailyBonus(const DailyBonus& bonus);

    const std::shared_ptr<DailyBonusPopUpDisplay> dailyBonusPopUpDisplay = std::make_shared<DailyBonusPopUpDisplay>();

private:
    // A sum of coins on its way up.
    struct Figure {
        TextField& field;
        double value = 0;
    };

    void onCreationComplete() override;
    void writeFixedTexts(const DailyBonus& bonus);
    void startCounters(const DailyBonus& bonus);
    Tween count(Figure& figure, double target, Millis start, Millis duration);

    Figure _ffpBonus{dailyBonusPopUpDisplay->ffpBonusTxt};
    Figure _dayBonus{dailyBonusPopUpDisplay->dayBonusTxt};
    Figure _likeBonus{dailyBonusPopUpDisplay->likeBonusTxt};
    Figure _friendsBonus{dailyBonusPopUpDisplay->friendsBonusTxt};
    Figure _totalBonus{dailyBonusPopUpDisplay->totalDailyBonusTxt};
};

class DailyBonusPopUpMediator final : public PopUpMediator<DailyBonusPopUpView> {
    Inject<UserModel> user{*this};
    Inject<GameModel> game{*this};

    void onRegister() override;
};

using ShowDailyBonusPopUpCommand = ShowPopUp<DailyBonusPopUpView>;

} // namespace vevizir::popup
