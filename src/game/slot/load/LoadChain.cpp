/*
 * Runs the set-up of a visit as a chain of commands, each started by the event that ends the step
 * before it. The table holds the order; Link looks itself up there by the event's type, maps its
 * successor and only then does its own work. The class domain made for the package travels from
 * step to step inside the events.
 */
#include "game/slot/load/LoadChain.h"

#include "game/event/SlotEvent.h"
#include "game/model/destination/DestinationModel.h"
#include "game/slot/SlotWiring.h"
#include "game/slot/load/GameDataServices.h"
#include "game/slot/load/SlotAssetsLoaderService.h"

#include <algorithm>

namespace vevizir::slot {
namespace {

// A link of the chain, which finds its successor in the table below.
class Link : public Command {
protected:
    // The successor is mapped by the time this is called, so a step may finish before it returns.
    virtual void startStep(const Event& event) = 0;

    int destinationId() const { return require(destinations->selectedDestination, "the open destination").id; }

private:
    // Defined below the table, since it reads CHAIN and the table in turn needs the complete
    // command classes.
    void execute(const Event& event) final;

    Inject<DestinationModel> destinations{*this};
};

class RequestSlotDataCommand final : public Link {
    Inject<IGameDataLoaderService> service{*this, SlotDataLoaderService::NAME};

    void startStep(const Event&) override { service->requestData(destinationId()); }
};

// Every visit has a class domain of its own, so that all packages can use the same names.
class LoadSlotAssetsCommand final : public Link {
    Inject<IGameAssetsLoaderService> service{*this, SlotAssetsLoaderService::NAME};
    Inject<SlotModel> slot{*this};

    void startStep(const Event&) override {
        service->loadAssets(slot->assetsLocation(), ApplicationDomain::makeChild());
    }
};

class RequestReelDataCommand final : public Link {
    Inject<IGameDataLoaderService> service{*this, ReelDataLoaderService::NAME};

    // The reel data does not need the domain itself; the service carries it across the request to
    // the symbols' step.
    void startStep(const Event& event) override { service->requestData(destinationId(), event[key::domain]); }
};

// Asks a layer's mediator to build its part from the package.
template <const SlotEvent::Type& request>
class Arrange final : public Link {
    void startStep(const Event& event) override { contextBus.send(request, {key::domain = event[key::domain]}); }
};

using ArrangeHUDAssetsCommand = Arrange<SlotEvent::ARRANGE_HUD_ASSETS>;
using ArrangeBetLineAssetsCommand = Arrange<SlotEvent::ARRANGE_BET_LINE_ASSETS>;
using ArrangeReelAssetsCommand = Arrange<SlotEvent::ARRANGE_REEL_ASSETS>;
using ArrangeReelSymbolsCommand = Arrange<SlotEvent::ARRANGE_REEL_SYMBOLS>;

// A new step goes between two rows, and the row after it must then wait for the event that the new
// step ends with. No type may appear twice, as the search takes the first match.
constexpr std::array CHAIN{
    once<RequestSlotDataCommand>(SlotEvent::REQUEST_SLOT_DATA),
    once<LoadSlotAssetsCommand>(SlotEvent::SLOT_DATA_RECEIVED),
    row<ArrangeHUDAssetsCommand>(SlotEvent::ASSETS_LOADED),
    row<ArrangeBetLineAssetsCommand>(SlotEvent::HUD_ASSETS_ARRANGED),
    row<ArrangeReelAssetsCommand>(SlotEvent::BET_LINE_ASSETS_ARRANGED),
    row<RequestReelDataCommand>(SlotEvent::REEL_ASSETS_ARRANGED),
    once<ArrangeReelSymbolsCommand>(SlotEvent::REEL_DATA_RECEIVED),
    row<GameReadyCommand>(SlotEvent::REEL_SYMBOLS_ARRANGED),
};

void Link::execute(const Event& event) {
    const auto own = std::ranges::find(CHAIN, event.type, &Row::type);
    // SLOT_DATA_RECEIVED is found at index 1, so the row for ASSETS_LOADED at index 2 is mapped.
    // The last row's command is no Link, so there is always a next row to map. Mapping after
    // startStep would be too late for the pay lines, whose mediator sends its end event while the
    // request is still being sent.
    contextBus.map(CHAIN.at(own - CHAIN.begin() + 1));
    startStep(event);
}

} // namespace

void mapLoadChain(const BusPort& contextBus) {
    contextBus.map(CHAIN.front());
}

void unmapLoadChain(const BusPort& contextBus) {
    contextBus.unmap(CHAIN);
}

} // namespace vevizir::slot
