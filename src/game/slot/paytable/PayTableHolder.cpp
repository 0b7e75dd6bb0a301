/*
 * Builds the pay table once the slot's assets are loaded and turns pointer events on its buttons
 * into sound and closing events. The holder raises them on itself; its mediator sends the closing
 * to the context bus and the sounds to the module bus.
 */
#include "game/slot/paytable/PayTableHolder.h"

#include "game/event/SlotEvent.h"
#include "game/event/SoundEvent.h"
#include "game/slot/paytable/PayTable.h"

namespace vevizir::slot {

void PayTableHolder::setPayTableData(unsigned lines, const ReelSymbolList& symbols, const ClassDomain& domain) {
    const std::shared_ptr<IPayTable> table = add<PayTable>(domain, symbols, lines);
    for (IGameButton* button : {&table->closeButton, &table->symbolsButton, &table->linesButton}) {
        listen(*button, PointerEvent::CLICK, [this] { raise(SoundEvent::BUTTON_CLICKED); });
        listen(*button, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
    }
    // A second listener on the same click, so closing both sounds and hides.
    listen(table->closeButton, PointerEvent::CLICK, [this] { raise(SlotEvent::HIDE_PAY_TABLE_POP_UP); });
}

void PayTableMediator::onRegister() {
    contextBus.on(SlotEvent::ASSETS_LOADED, [this](const Event& e) {
        view->setPayTableData(slot->maxLines, slot->symbolValues, *e[key::domain]);
    });
    relay(view, contextBus, {SlotEvent::HIDE_PAY_TABLE_POP_UP});
    relay(view, moduleBus, {SoundEvent::BUTTON_CLICKED, SoundEvent::BUTTON_OVER});
}

} // namespace vevizir::slot
