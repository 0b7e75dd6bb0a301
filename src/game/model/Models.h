#pragma once

// Every model with its records, for code that uses many of them.

#include "game/model/badge/BadgeModel.h"
#include "game/model/bonusgame/BonusGameModel.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/friend/LeaderboardModel.h"
#include "game/model/game/GameModel.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/model/slot/ReelModel.h"
#include "game/model/slot/SlotModel.h"
#include "game/model/text/TextModel.h"
#include "game/model/user/BalanceBook.h"
#include "game/model/user/UserModel.h"
