#pragma once

// Every service with its commands, for the code that maps them.

#include "game/service/asset/ExternalAssetsLoaderService.h"
#include "game/service/login/GameConfigDataLoaderService.h"
#include "game/service/login/UserAuthDataLoaderService.h"
#include "game/service/persistence/MobilePersistenceService.h"
#include "game/service/player/BadgeInventoryDataLoaderService.h"
#include "game/service/player/LeaderboardDataLoaderService.h"
#include "game/service/player/LevelUpDataLoaderService.h"
#include "game/service/player/UserDataLoaderService.h"
#include "game/service/post/GiftPostServices.h"
#include "game/service/post/StatusPostServices.h"
#include "game/service/purchase/CoinAmountUpdateService.h"
#include "game/service/social/JsFacebookService.h"
#include "game/service/sound/SetupSoundsCommand.h"
#include "game/service/sound/SoundService.h"
#include "game/service/tracking/TrackingService.h"
#include "game/service/visit/EndGameService.h"
#include "game/service/watch/ClientSessionService.h"
#include "game/service/watch/NetworkStatusService.h"
