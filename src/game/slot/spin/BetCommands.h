#pragma once

#include "engine/framework/Command.h"
#include "game/event/SlotEvent.h"
#include "game/model/slot/SlotModel.h"

namespace vevizir::slot {

// Applies one of the model's bet rules and announces the change.
template <void (SlotModel::*rule)(), const SlotEvent::Type& announcement>
class ChangeBet final : public Command {
    Inject<SlotModel> slot{*this};

    void execute(const Event&) override {
        ((*slot).*rule)();
        contextBus.send(announcement);
    }
};

using IncreaseBetAmountCommand = ChangeBet<&SlotModel::increaseBetAmount, SlotEvent::BET_AMOUNT_UPDATED>;
using DecreaseBetAmountCommand = ChangeBet<&SlotModel::decreaseBetAmount, SlotEvent::BET_AMOUNT_UPDATED>;
using AddBetLineCommand = ChangeBet<&SlotModel::addBetLine, SlotEvent::BET_LINES_UPDATED>;
using RemoveBetLineCommand = ChangeBet<&SlotModel::removeBetLine, SlotEvent::BET_LINES_UPDATED>;

// Bets the lines up to the one whose button was tapped.
class UpdateBetLinesCommand final : public Command {
    Inject<SlotModel> slot{*this};

    void execute(const Event& event) override {
        slot->linesBet = event[key::linesSelected];
        contextBus.send(SlotEvent::BET_LINES_UPDATED);
    }
};

// Bets all lines at the most that the player's level allows.
class SetMaxBetCommand final : public Command {
    Inject<SlotModel> slot{*this};

    void execute(const Event&) override {
        slot->setMaxBet();
        slot->setJackpotValue();
        contextBus.send(SlotEvent::BET_LINES_UPDATED);
        contextBus.send(SlotEvent::BET_AMOUNT_UPDATED);
    }
};

} // namespace vevizir::slot
