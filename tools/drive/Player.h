#pragma once

#include "drive/Driver.h"

namespace vevizir::drive {

// A driver that knows its way round the game.
class Player : public Driver {
public:
    enum class Login { guest, facebook };

    // A date for runs that must repeat. At noon, so that none runs into the next day unless it means to.
    static constexpr Date FIXED_DATE = std::chrono::sys_days(std::chrono::June / 15 / 2026) + 12h;

    using Driver::Driver;

    // From the launch to GAME_READY.
    void logIn(Login login = Login::guest);
    // Logs in, and closes whatever pop-ups greet the player.
    void enterLobby(Login login = Login::guest);
    // Presses a way out of each pop-up until none has been open for a while.
    void closePopUps();
    // Of the front pop-up; false when it offers none just now.
    bool pressWayOut();
    // From the lobby to a slot that can be spun; `index` counts from 0.
    void openDestination(int index = 0);
    // Turns the lobby's pages to that destination, and gives its poster's name.
    std::string showPoster(int index);
    // Back to the lobby.
    void leaveDestination();

    // The class names of the open pop-ups, from the back to the front.
    static std::vector<std::string> popUps();
};

} // namespace vevizir::drive
