#pragma once

#include "engine/net/HttpLoader.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vevizir::fuzz {

// "/slot/spin" of "http://host/slot/spin?lines_bet=9".
std::string pathOf(const HttpRequest& request);

// Plays the whole game from the login through gifts, friends, shops, spins and a bonus game, and hands each JSON answer
// to `onAnswer`, which may change it. A stage that cannot be finished is left for the next; these say why.
std::vector<std::string> playJourney(const std::function<void(const std::string& path, std::string& body)>& onAnswer);

// What the local server answers on that journey, by path. Fails when the journey no longer fits the game.
using Answers = std::multimap<std::string, std::string>;
const Answers& realAnswers();

} // namespace vevizir::fuzz
