#pragma once

#include "game/model/game/FrequentFlyerProgramVO.h"

namespace vevizir::inline model {
class GameModel;
class UserModel;
} // namespace vevizir::inline model

namespace vevizir::inline kit {

class FrequentFlyerCard;

// The player's frequent-flyer standing at one moment, as the status views and the shops show it. Its texts are not
// escaped.
struct Membership {
    Membership(const UserModel& user, const GameModel& game);

    // The status, the name and the member-since line; the picture is left to the caller.
    void printOn(FrequentFlyerCard& card) const;
    // Formatted, and never below 0. Blank without a programme.
    std::string milesToKeepStatus() const;

    std::string status;
    std::shared_ptr<FrequentFlyerProgramVO> program; // null when the status names none
    std::string userName;
    std::string pictureUrl;
    std::string memberSince;
    double cumulativeMiles;
    double milesToUpgrade; // falls below 0 between the server's answers
    std::string daysLeft;
    std::string hoursLeft;
    std::string minutesLeft;
};

// The status that every player starts with, and that brings no benefits. In any letter case.
bool isBaseStatus(std::string_view status);

// Grouped by thousands and never below 0. Blank for what is no number.
std::string formatMiles(double miles);

} // namespace vevizir::inline kit
