/*
 * Connects a bonus game to the two buses and to its mediators, and disconnects it again.
 * Configuring maps the mediators and the command rows and ends by requesting the art; unloading
 * removes the same set, drops the art and sends the context's shutdown. Both commands use the same
 * row constants, so a row added to the table is mapped and unmapped alike, while a new mediator
 * needs a line in each command.
 */
#include "game/bonusgame/BonusGameWiring.h"

#include "engine/framework/MediatorMap.h"
#include "game/bonusgame/levels/LevelsHolderMediator.h"
#include "game/bonusgame/levels/SymbolSelectedCommand.h"
#include "game/bonusgame/results/BonusGameDataService.h"
#include "game/bonusgame/results/GameOverScreenHolder.h"
#include "game/bonusgame/screens/HUDHolder.h"
#include "game/bonusgame/screens/WelcomeScreenHolder.h"
#include "game/event/Events.h"

namespace vevizir::bonusgame {
namespace {

constexpr Row CONTEXT_ROWS[] = {
    row<LoadBonusGameAssetsCommand>(BonusGameEvent::LOAD_BONUS_GAME_ASSETS),
    row<SymbolSelectedCommand>(BonusGameEvent::SYMBOL_CLICKED),
    row<PostResultsCommand>(BonusGameEvent::SHOW_RESULTS),
};

constexpr Row UNLOAD_ROW = row<UnloadBonusGameCommand>(ClientEvent::UNLOAD_BONUS_GAME);

} // namespace

void ConfigureBonusGameCommand::execute(const Event&) {
    mediatorMap().map<HUDHolder, HUDMediator>();
    mediatorMap().map<WelcomeScreenHolder, WelcomeScreenMediator>();
    mediatorMap().map<GameOverScreenHolder, GameOverScreenMediator>();
    mediatorMap().map<LevelsHolder, LevelsHolderMediator>();
    contextBus.map(CONTEXT_ROWS);
    moduleBus.map(UNLOAD_ROW);

    // Comes last, because LoadBonusGameAssetsCommand can answer this event only once CONTEXT_ROWS
    // is mapped.
    contextBus.send(BonusGameEvent::LOAD_BONUS_GAME_ASSETS);
}

void UnloadBonusGameCommand::execute(const Event&) {
    mediatorMap().unmap<HUDHolder>();
    mediatorMap().unmap<WelcomeScreenHolder>();
    mediatorMap().unmap<GameOverScreenHolder>();
    mediatorMap().unmap<LevelsHolder>();
    contextBus.unmap(CONTEXT_ROWS);
    moduleBus.unmap(UNLOAD_ROW);

    loader->unload();
    contextBus.send(ContextEvent::SHUTDOWN);
}

} // namespace vevizir::bonusgame
