#pragma once

#include "engine/net/HttpLoader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vevizir::app {
struct Shared;
}

namespace vevizir::fuzz {

// "/slot/spin" of "http://host/slot/spin?lines_bet=9".
std::string pathOf(const HttpRequest& request);

// How a journey went.
struct Trip {
    std::vector<std::string> obstacles; // why the player could not finish a stage, and went on to the next
    std::vector<std::string> failures;  // that reached the loop's last guard
};

// What a journey does after the arrival, in this order: browse, meetFriends, shop, spin, playBonusGame, spinForFree.
std::vector<std::string_view> journeyStages();

// Plays the game from the login through gifts, friends, shops, spins and a bonus game, or only the arrival and the
// stage named, and hands each JSON answer to `onAnswer`, which may change it. Its game shares `shared`.
Trip playJourney(const std::shared_ptr<app::Shared>& shared,
                 const std::function<void(const std::string& path, std::string& body)>& onAnswer,
                 std::string_view stage = {});

// What the local server answers on that journey, by path. Fails when the journey no longer fits the game.
using Answers = std::multimap<std::string, std::string>;
const Answers& realAnswers();

} // namespace vevizir::fuzz
