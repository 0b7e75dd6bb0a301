/*
 * Connects the steps that follow a spin, from status and level checks through wins, free spins and
 * bonus games to the star awards. The steps are commands bound to events in constant tables, so
 * the chain's course is set by which event a command answers and by row order. A third table pairs
 * the pop-ups with their mediators. mapOutcome installs all three tables in a context and
 * unmapOutcome takes the same three out.
 */
#include "game/outcome/OutcomeWiring.h"

#include "game/event/Events.h"
#include "game/outcome/chain/ClosingSteps.h"
#include "game/outcome/chain/PopUpSteps.h"
#include "game/outcome/chain/ProgressSteps.h"
#include "game/outcome/chain/SymbolSteps.h"
#include "game/outcome/chain/WinSteps.h"
#include "game/outcome/popup/BoosterWinPopUp.h"
#include "game/outcome/popup/FiveInARowPopUp.h"
#include "game/outcome/popup/FreeSpinResultsPopUp.h"
#include "game/outcome/popup/NewLevelPopUp.h"
#include "game/outcome/popup/UnlockedDestinationPopUp.h"

namespace vevizir::outcome {
namespace {

// In the order of the chain. Where an event has two rows, the pop-up goes before the next step runs.
constexpr Row CONTEXT_ROWS[] = {
    // Status, level and destinations
    row<CheckFFPUpgradeCommand>(SlotEvent::SPIN_COMPLETED),
    row<CheckNewLevelCommand>(SlotEvent::CHECK_NEW_LEVEL),
    row<ShowNewLevelPopUpCommand>(SlotEvent::SHOW_NEW_LEVEL_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_NEW_LEVEL_POP_UP),
    row<ShowLevelUpSalePopUpCommand>(SlotEvent::HIDE_NEW_LEVEL_POP_UP),
    row<CheckUnlockedDestinationCommand>(SlotEvent::CHECK_UNLOCKED_DESTINATION),
    row<ShowUnlockedDestinationPopUpCommand>(SlotEvent::SHOW_UNLOCKED_DESTINATION_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_UNLOCKED_DESTINATION_POP_UP),

    // Winning lines
    row<CheckSpinResultsCommand>(SlotEvent::CHECK_SPIN_RESULTS),
    row<CheckWinTypeCommand>(SlotEvent::CHECK_WIN_TYPE),
    row<ShowJackpotPopUpCommand>(SlotEvent::SHOW_JACKPOT_POP_UP),
    row<ShowFiveInARowPopUpCommand>(SlotEvent::SHOW_FIVE_IN_A_ROW_POP_UP),
    row<ShowBigWinPopUpCommand>(SlotEvent::SHOW_BIG_WIN_POP_UP),
    row<ShowMegaWinPopUpCommand>(SlotEvent::SHOW_MEGA_WIN_POP_UP),
    row<ShowBoosterWinPopUpCommand>(SlotEvent::SHOW_BOOSTER_WIN_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_JACKPOT_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_FIVE_IN_A_ROW_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_BIG_WIN_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_MEGA_WIN_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_BOOSTER_WIN_POP_UP),
    row<StartPaylineAnimationsCommand>(SlotEvent::SHOW_PAYLINE_ANIMATIONS),

    // The summary of a series of free spins
    row<CheckFreeSpinResultsCommand>(SlotEvent::PAYLINE_ANIMATIONS_COMPLETED),
    row<CheckFreeSpinResultsCommand>(SlotEvent::CHECK_FREE_SPIN_RESULTS),
    row<ShowFreeSpinResultsPopUpCommand>(SlotEvent::SHOW_FREE_SPIN_RESULTS_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_FREE_SPIN_RESULTS_POP_UP),

    // Bonus symbols
    row<CheckBonusCommand>(SlotEvent::HIDE_FREE_SPIN_RESULTS_POP_UP),
    row<CheckBonusCommand>(SlotEvent::CHECK_BONUS_GAME),
    row<ShowBonusGamePopUpCommand>(SlotEvent::BONUS_SYMBOL_ANIMATIONS_COMPLETED),
    row<ShowBonusGamePopUpCommand>(SlotEvent::SHOW_BONUS_GAME_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_BONUS_GAME_POP_UP),
    row<ShowBonusGameCommand>(SlotEvent::HIDE_BONUS_GAME_POP_UP),

    // Scatter symbols
    row<CheckScatterCommand>(SlotEvent::BONUS_GAME_COMPLETED),
    row<CheckScatterCommand>(SlotEvent::CHECK_SCATTER),
    row<ShowFreeSpinsPopUpCommand>(SlotEvent::SCATTER_SYMBOL_ANIMATIONS_COMPLETED),
    row<ShowFreeSpinsPopUpCommand>(SlotEvent::SHOW_FREE_SPINS_POP_UP),
    row<HidePopUpCommand>(SlotEvent::HIDE_FREE_SPINS_POP_UP),

    // The end of the spin
    row<CheckGameStatusCommand>(SlotEvent::HIDE_FREE_SPINS_POP_UP),
    row<CheckGameStatusCommand>(SlotEvent::CHECK_GAME_STATUS),
    row<CheckStarAwardsCommand>(SlotEvent::CHECK_STAR_AWARDS),
};

// Two pop-ups of the chain are the shell's, whose own rows have removed them by the time these run.
constexpr Row MODULE_ROWS[] = {
    row<CheckNewLevelCommand>(ClientEvent::HIDE_FREQUENT_FLYER_UPDATE_POP_UP),
    row<CheckUnlockedDestinationCommand>(ClientEvent::HIDE_CURRENCY_SALE_POPUP),
};

// Each pop-up has its own view and mediator types, which one array cannot hold directly. Two plain
// function pointers hide those types, so a single loop can serve them all.
struct PopUpRow {
    void (*map)(MediatorMap&);
    void (*unmap)(MediatorMap&);
};

template <class View, class MediatorClass>
constexpr PopUpRow popUp() {
    // The lambdas capture nothing, which lets them convert to function pointers and the table be
    // constexpr. Removal needs only the view type, so a view should stand in the table once.
    return {[](MediatorMap& mediators) { mediators.map<View, MediatorClass>(MediatorMap::Way::byHand); },
            [](MediatorMap& mediators) { mediators.unmap<View>(); }};
}

// The view comes first and its mediator second. A new pop-up in the chain needs an entry here
// besides its show and hide rows above.
constexpr PopUpRow POP_UPS[] = {
    popUp<BoosterWinPopUp, BoosterWinPopUpMediator>(),
    popUp<JackpotPopUp, JackpotPopUpMediator>(),
    popUp<FiveInARowPopUp, FiveInARowPopUpMediator>(),
    popUp<BigWinPopUp, BigWinPopUpMediator>(),
    popUp<MegaWinPopUp, MegaWinPopUpMediator>(),
    popUp<BonusGamePopUp, BonusGamePopUpMediator>(),
    popUp<FreeSpinsPopUp, FreeSpinsPopUpMediator>(),
    popUp<FreeSpinResultsPopUp, FreeSpinResultsPopUpMediator>(),
    popUp<NewLevelPopUp, NewLevelPopUpMediator>(),
    popUp<UnlockedDestinationPopUp, UnlockedDestinationPopUpMediator>(),
};

} // namespace

// Pop-ups are mapped before the buses, so no row added here can start a command while a pop-up
// still lacks its mediator.
void mapOutcome(Context& context) {
    for (const PopUpRow& row : POP_UPS) row.map(context.mediatorMap);
    // Row order matters for the four events that have two rows. On HIDE_BONUS_GAME_POP_UP, for
    // instance, HidePopUpCommand comes before ShowBonusGameCommand. For
    // HIDE_FREE_SPIN_RESULTS_POP_UP and HIDE_FREE_SPINS_POP_UP the two rows stand in different
    // groups, so moving a whole group can reverse them.
    context.contextBus.map(CONTEXT_ROWS);
    // These rows give two steps a second way in: CheckNewLevelCommand and
    // CheckUnlockedDestinationCommand also answer events of the context bus. A change to either
    // command affects both routes.
    context.moduleBus.map(MODULE_ROWS);
}

// Reads the same tables as mapOutcome, so a row added to one of them is also removed here. A
// mapping made outside the tables would need its own removal.
void unmapOutcome(Context& context) {
    for (const PopUpRow& row : POP_UPS) row.unmap(context.mediatorMap);
    context.contextBus.unmap(CONTEXT_ROWS);
    context.moduleBus.unmap(MODULE_ROWS);
}

} // namespace vevizir::outcome
