#pragma once

#include "engine/framework/Actor.h"
#include "game/model/badge/BadgeModel.h"
#include "game/model/game/FrequentFlyerProgramVO.h"
#include "game/model/user/UserModel.h"

namespace vevizir::inline service {

// What the player data brings that is not the player's own.
struct UserDataResult {
    FrequentFlyerProgramList frequentFlyerPrograms;
};

class IUserDataParser {
public:
    virtual ~IUserDataParser() = default;
    virtual UserDataResult parse(std::string_view answer, UserModel& user) const = 0;
};

// Stores the player data. After a failure, what was stored before it stays.
class UserDataParser final : public Actor, public IUserDataParser {
public:
    UserDataResult parse(std::string_view answer, UserModel& user) const override;

private:
    Inject<BadgeModel> badgeCatalogue{*this};
};

class IUserGiftsDataParser {
public:
    virtual ~IUserGiftsDataParser() = default;
    virtual void parse(std::string_view answer, UserModel& user) const = 0;
};

// Appends the received boosters to those that the player data brought.
class UserGiftsDataParser final : public IUserGiftsDataParser {
public:
    void parse(std::string_view answer, UserModel& user) const override;
};

} // namespace vevizir::inline service
