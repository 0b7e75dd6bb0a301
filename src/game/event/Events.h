#pragma once

// The whole event vocabulary, for code that uses much of it.

#include "game/event/BonusGameEvent.h"
#include "game/event/ClientEvent.h"
#include "game/event/ContextEvent.h"
#include "game/event/FeatureEvents.h"
#include "game/event/ShoppingEvent.h"
#include "game/event/SlotEvent.h"
#include "game/event/SocialEvent.h"
#include "game/event/SoundEvent.h"
