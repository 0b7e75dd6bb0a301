#pragma once

#include "server/rules/Player.h"

namespace vevizir::server {

// A player as the database keeps it: one JSON text. A member that an older record lacks reads as its default.
std::string toRecord(const Player& player);
Player fromRecord(int id, const std::string& record);

} // namespace vevizir::server
