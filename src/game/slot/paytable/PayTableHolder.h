#pragma once

#include "engine/display/Sprite.h"
#include "engine/framework/Mediator.h"
#include "game/model/slot/SlotModel.h"

namespace vevizir::slot {

// The layer of the pay table. The slot's view fades it in and out.
class PayTableHolder final : public Sprite {
public:
    void setPayTableData(unsigned lines, const ReelSymbolList& symbols, const ClassDomain& domain);
};

// Has the pay table built as soon as the package is there.
class PayTableMediator final : public Mediator<PayTableHolder> {
    void onRegister() override;

    Inject<SlotModel> slot{*this};
};

} // namespace vevizir::slot
