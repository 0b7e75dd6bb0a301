#pragma once

#include "drive/Player.h"

namespace vevizir::journey {

// A new player who finds the way on from any screen, and who checks the balances there. What is wrong throws a Failure.
class Traveller : public drive::Player {
public:
    // Where following the way on has ended.
    enum class Rest { lobby, slot, errorPopUp };

    // Plays on the disks given, which outlive it, or on disks of its own.
    explicit Traveller(std::uint64_t seed, std::optional<app::Disks> disks = {});

    // Logs in, closes what is open and plays out what has been won, until nothing has happened for a while.
    Rest comeToRest(Login login);
    // At rest: the model, the profile bar and the control bar have the server's balances.
    void checkBalances();
    // Nothing has reached the loop's last guard.
    void checkNoFailure();

    // Waits until the part can be tapped.
    void press(std::string_view path);
    bool showsError() const;

private:
    bool tapWayOn(Login login);
    std::optional<Rest> restingPlace();
    bool spinIsOver();
};

} // namespace vevizir::journey
