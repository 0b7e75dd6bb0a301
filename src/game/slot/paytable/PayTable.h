#pragma once

#include "game/kit/VTButton.h"
#include "game/model/slot/ReelSymbolVO.h"

namespace vevizir::slot {

// The package's pay table: a page of what the symbols pay and a page of the lines. It turns its pages itself.
class PayTable final : public Clip {
public:
    PayTable(const ClassDomain& domain, const ReelSymbolList& symbols, unsigned lines);

    void setSymbols(const ReelSymbolList& symbols);
    void setPayLines(unsigned lines);

    IGameButton& closeButton = bind<HoverButton>("closeBtn");
    IGameButton& symbolsButton = bind<HoverButton>("symbolsBtn");
    IGameButton& linesButton = bind<HoverButton>("linesBtn");
};

using IPayTable = PayTable;

} // namespace vevizir::slot
