#pragma once

#include "engine/display/ClassDomain.h"

namespace vevizir::shell {

// The hold on a feature module's own package. It stays empty for a module that is built in, as all of these are.
struct IModuleInfoModel {
    std::shared_ptr<ClassDomain> moduleInfo;
};

struct BonusGameModuleInfo : IModuleInfoModel {};
struct BuyCoinsModuleInfo : IModuleInfoModel {};
struct ClosestPlayerModuleInfo : IModuleInfoModel {};
struct DestinationSelectorModuleInfo : IModuleInfoModel {};
struct FriendsLeaderboardModuleInfo : IModuleInfoModel {};
struct RecentWinnerModuleInfo : IModuleInfoModel {};
struct ShoppingModuleInfo : IModuleInfoModel {};
struct SlotModuleInfo : IModuleInfoModel {};
struct SocialBarModuleInfo : IModuleInfoModel {};

} // namespace vevizir::shell
