#pragma once

#include "server/LocalServer.h"
#include "server/rules/Player.h"

namespace vevizir::server {

// Today's lists, which start empty each day.
SocialDay& socialToday(Play& play);

int friendsPlaying(const Play& play); // a guest has none

void recordGifts(Play& play, const std::vector<std::string>& recipients);
void recordInvitations(Play& play, const std::vector<std::string>& recipients);

// Without a sender the gift is the game's own.
void receiveGift(Play& play, GiftKind kind, const Friend* sender);

// Brings what friends and the game have sent since the player's last day.
void receiveGiftsOfTheDay(Play& play);

void collectGift(Play& play, int giftId);

} // namespace vevizir::server
