/*
 * Joins a clip that shows a level and counts a bonus to a view that holds their values until the
 * clip is placed, and to a mediator that reads the user and the slot for the post.
 */
#pragma once

#include "game/model/user/UserModel.h"
#include "game/outcome/popup/SharingPopUp.h"

namespace vevizir::outcome {

class NewLevel final : public SharingClip {
public:
    NewLevel() : SharingClip("NewLevel") {}

    void setNewLevel(std::string_view level) const;
    // Counts up to it.
    void setLevelUpBonus(double coins);

private:
    TextField& levelUpBonusTxt = field("levelUpBonusTxt");
    // The tween writes this value and its update callback reads it, long after setLevelUpBonus()
    // has returned, so it cannot be a local variable.
    double _currentBonus = 0;
};

// Congratulates the player on a new level, and counts up its bonus.
class NewLevelPopUp final : public SharingPopUp {
public:
    NewLevelPopUp(std::string level, double levelUpBonus, std::string sharePicture)
        : SharingPopUp(SlotEvent::HIDE_NEW_LEVEL_POP_UP, "level_up"), _level(std::move(level)),
          _levelUpBonus(levelUpBonus), _sharePicture(std::move(sharePicture)) {}

private:
    void onCreationComplete() override;
    Event describe(const Event& share) const override;

    // Used twice as it is: as the figure on the clip and as the level in the post.
    std::string _level;
    double _levelUpBonus;
    std::string _sharePicture;
};

class NewLevelPopUpMediator final : public SharingPopUpMediator<NewLevelPopUp> {
    Inject<UserModel> user{*this};

    void onShown() override;
    Event complete(const Event& share) const override;
};

} // namespace vevizir::outcome
