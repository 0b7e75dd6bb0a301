/*
 * Stacks the slot's layers and fades the overlays among them in and out. Layers added later lie on
 * top, so the order in onCreationComplete() is the drawing order, from the reels up to the welcome
 * screen. The pay table and the bonus game are made at once but stay hidden. The show and hide
 * methods share two fade helpers and differ in what they do once a fade-out has ended.
 */
#include "game/slot/Slot.h"

#include "game/event/ClientEvent.h"
#include "game/slot/bonus/BonusGameHolder.h"
#include "game/slot/hud/HUDHolder.h"
#include "game/slot/lines/BetLinesHolder.h"
#include "game/slot/paytable/PayTableHolder.h"
#include "game/slot/reels/ReelsHolder.h"
#include "game/slot/welcome/WelcomeScreenHolder.h"

namespace vevizir::slot {
namespace {

constexpr double REELS_Y = -2;
constexpr double BONUS_GAME_X = 100;
constexpr Millis FADE_TIME = 0.5s;

} // namespace

void SlotModule::onCreationComplete() {
    add<ReelsHolder>()->y = REELS_Y;
    add<BetLinesHolder>();
    add<HUDHolder>();

    _bonusGame = add<BonusGameHolder>();
    _bonusGame->x = BONUS_GAME_X;
    _bonusGame->visible = false;

    _payTable = add<PayTableHolder>();
    _payTable->visible = false;

    _welcomeScreen = add<WelcomeScreenHolder>();
}

void SlotModule::setBackground(const ClassDomain& domain) {
    addChildAt(std::make_shared<Clip>(packageClip(domain, "background.Background")), 0);
}

void SlotModule::showPayTable() {
    fadeIn(*_payTable);
}

void SlotModule::hidePayTable() {
    fadeOut(*_payTable, [this] { _payTable->visible = false; });
}

void SlotModule::showBonusGame() {
    fadeIn(*_bonusGame);
}

void SlotModule::hideBonusGame() {
    // The event goes out last, so its listeners find the layer already hidden and emptied.
    fadeOut(*_bonusGame, [this] {
        _bonusGame->visible = false;
        _bonusGame->removeBonusGame();
        raise(ClientEvent::UNLOAD_BONUS_GAME);
    });
}

void SlotModule::removeWelcomeScreen() {
    fadeOut(*_welcomeScreen, [this] { _welcomeScreen->removeFromParent(); });
}

void SlotModule::fadeIn(DisplayObject& layer) {
    // A fade-out still under way would otherwise run to its end and hide the layer that has just
    // been shown.
    killTweensOf(layer);
    layer.alpha = 0;
    layer.visible = true;
    tween(*this, layer, FADE_TIME).alpha(1);
}

void SlotModule::fadeOut(DisplayObject& layer, Callback then) {
    tween(*this, layer, FADE_TIME).alpha(0).onComplete(std::move(then));
}

} // namespace vevizir::slot
