/*
 * Puts everything a visit needs into the application's context and takes it out again at the end.
 * One table pairs the mapping of each model, service and mediator with its removal, and further
 * tables list commands by bus and by the moment they are mapped. ConfigureSlotCommand maps the
 * parts and the load chain, GameReadyCommand adds the commands of play when loading is done, and
 * DestroySlotCommand undoes the work of both.
 */
#include "game/slot/SlotWiring.h"

#include "engine/framework/Context.h"
#include "game/bonusgame/BonusGame.h"
#include "game/bonusgame/BonusGameAssetLoaderService.h"
#include "game/bonusgame/results/BonusGameDataService.h"
#include "game/outcome/OutcomeWiring.h"
#include "game/slot/SoundCommands.h"
#include "game/slot/bonus/BonusGameHolder.h"
#include "game/slot/hud/HUDMediator.h"
#include "game/slot/lines/BetLinesMediator.h"
#include "game/slot/load/GameDataServices.h"
#include "game/slot/load/LoadChain.h"
#include "game/slot/load/SlotAssetsLoaderService.h"
#include "game/slot/paytable/PayTableHolder.h"
#include "game/slot/reels/ReelsMediator.h"
#include "game/slot/spin/BetCommands.h"
#include "game/slot/spin/SpinCommands.h"
#include "game/slot/welcome/WelcomeScreenMediator.h"

namespace vevizir::slot {
namespace {

// Something that a visit puts into the context, and the way to take it out.
struct Registration {
    // Plain function pointers are enough because the lambdas below capture nothing, and they let
    // the whole table be constexpr.
    void (*map)(Context&);
    void (*unmap)(Context&);
};

// With one argument a class is mapped to itself, as SlotModel is. The removal names the interface
// alone, since that is what the mapping is looked up by.
template <class Interface, class Implementation = Interface>
constexpr Registration singleton() {
    return {[](Context& context) { context.injector.mapSingleton<Interface, Implementation>(); },
            [](Context& context) { context.injector.unmap<Interface>(); }};
}

// For interfaces that have more than one implementation at a time. SlotDataLoaderService and
// ReelDataLoaderService are both an IGameDataLoaderService, and NAME keeps them apart. The removal
// must give the same name as the mapping.
template <class Interface, class Implementation>
constexpr Registration namedSingleton() {
    return {[](Context& context) { context.injector.mapSingleton<Interface, Implementation>(Implementation::NAME); },
            [](Context& context) { context.injector.unmap<Interface>(Implementation::NAME); }};
}

// The mapping is looked up by the view's class, so the removal needs no mediator.
template <class View, class MediatorClass>
constexpr Registration mediator() {
    return {[](Context& context) { context.mediatorMap.map<View, MediatorClass>(); },
            [](Context& context) { context.mediatorMap.unmap<View>(); }};
}

// The start and the end of a visit both walk this table, so a part added here is also removed. A
// part mapped elsewhere would outlive the visit unless DestroySlotCommand removes it by hand.
constexpr Registration REGISTRATIONS[] = {
    singleton<SlotModel>(),
    singleton<ReelModel>(),
    singleton<BonusGameModel>(),

    namedSingleton<IGameAssetsLoaderService, SlotAssetsLoaderService>(),
    namedSingleton<IGameDataLoaderService, SlotDataLoaderService>(),
    singleton<ISlotDataParser, SlotDataParser>(),
    namedSingleton<IGameDataLoaderService, ReelDataLoaderService>(),
    singleton<IReelDataParser, ReelDataParser>(),
    namedSingleton<ISpinDataLoaderService, SpinDataLoaderService>(),
    singleton<ISpinDataParser, SpinDataParser>(),
    singleton<bonusgame::IBonusGameAssetLoaderService, bonusgame::BonusGameAssetLoaderService>(),
    singleton<bonusgame::IBonusGameDataService, bonusgame::BonusGameDataService>(),

    mediator<HUDHolder, HUDMediator>(),
    mediator<ReelsHolder, ReelsMediator>(),
    mediator<BetLinesHolder, BetLinesMediator>(),
    mediator<WelcomeScreenHolder, WelcomeScreenMediator>(),
    mediator<PayTableHolder, PayTableMediator>(),
    mediator<BonusGameHolder, BonusGameHolderMediator>(),
    mediator<bonusgame::BonusGame, bonusgame::BonusGameMediator>(),
};

// On the context bus, from the start of the visit.
constexpr Row SOUND_ROWS[] = {
    once<CreateGenericSlotSoundsCommand>(SlotEvent::CREATE_GENERIC_SLOT_SOUNDS),
    row<CreateSlotSoundsCommand>(SlotEvent::ASSETS_LOADED),
};

// On the module bus, from the start of the visit.
constexpr Row CLOSING_ROWS[] = {
    row<DestroySlotSoundsCommand>(SlotEvent::CLOSE_SLOT),
    row<DestroySlotCommand>(SlotEvent::CLOSE_SLOT),
};

// On the context bus, once the slot is ready.
constexpr Row PLAY_ROWS[] = {
    row<IncreaseBetAmountCommand>(SlotEvent::INCREASE_BET_AMOUNT),
    row<DecreaseBetAmountCommand>(SlotEvent::DECREASE_BET_AMOUNT),
    row<AddBetLineCommand>(SlotEvent::ADD_BET_LINE),
    row<RemoveBetLineCommand>(SlotEvent::REMOVE_BET_LINE),
    row<UpdateBetLinesCommand>(SlotEvent::UPDATE_BET_LINES),
    row<SetMaxBetCommand>(SlotEvent::SET_MAX_BET),
    row<RequestSpinCommand>(SlotEvent::REQUEST_SPIN),
    row<RequestSpinDataCommand>(SlotEvent::REQUEST_SPIN_DATA),
    row<StartAutoSpinCommand>(SlotEvent::START_AUTO_SPIN),
    row<StopAutoSpinCommand>(SlotEvent::STOP_AUTO_SPIN),
    row<StopAllSlotSoundsCommand>(SlotEvent::STOP_ALL_SLOT_SOUNDS),
};

} // namespace

// Only maps and sends nothing. Loading begins later, when SlotMediator asks for the slot's data.
void ConfigureSlotCommand::execute(const Event&) {
    for (const Registration& registration : REGISTRATIONS) registration.map(context());
    mapLoadChain(contextBus);
    contextBus.map(SOUND_ROWS);
    moduleBus.map(CLOSING_ROWS);
}

// Until this has run, the bet and spin events find no command on the context bus, so taps on the
// control bar change nothing.
void GameReadyCommand::execute(const Event&) {
    contextBus.map(PLAY_ROWS);
    outcome::mapOutcome(context());

    // These two make HUDMediator write the lines, the bet per line and the total bet into their
    // boxes.
    contextBus.send(SlotEvent::BET_LINES_UPDATED, {key::hideLines = true});
    contextBus.send(SlotEvent::BET_AMOUNT_UPDATED);
    // Sent after the play rows and the outcome are mapped, so a listener may ask for a spin
    // straight away.
    moduleBus.send(SlotEvent::SLOT_READY);
    injector().get<SlotModel>()->resetCumulativeSpins();
}

// The order matters: what needs the visit's services comes before the loop that unmaps them.
void DestroySlotCommand::execute(const Event&) {
    injector().get<IGameAssetsLoaderService>(SlotAssetsLoaderService::NAME)->unload();
    // The model owns the visit's timers, and a spin that is still to be answered keeps it alive.
    injector().get<SlotModel>()->silence();
    // Fetched now because the injector can no longer find it after the loop, while endVisit() is
    // to be called last. The local pointer bridges that gap.
    const auto spins = injector().get<ISpinDataLoaderService>(SpinDataLoaderService::NAME);

    for (const Registration& registration : REGISTRATIONS) registration.unmap(context());
    unmapLoadChain(contextBus);
    contextBus.unmap(SOUND_ROWS);
    moduleBus.unmap(CLOSING_ROWS);
    // CLOSE_SLOT is mapped from the start of the visit, so it can arrive while the slot is still
    // loading. Then GameReadyCommand has not run, and these two calls must cope with things that
    // were never mapped.
    contextBus.unmap(PLAY_ROWS);
    outcome::unmapOutcome(context());

    spins->endVisit();
}

} // namespace vevizir::slot
