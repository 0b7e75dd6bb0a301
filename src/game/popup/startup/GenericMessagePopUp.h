#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

namespace vevizir::popup {

class GenericMessagePopUpDisplay final : public Clip {
public:
    GenericMessagePopUpDisplay() : Clip("GenericMessagePopUpDisplay") {}

    TextField& messageTxt = field("messageTxt");
    VTButton& closeBtn = bind<SmallCloseButton>("closeBtn");
};

// A few lines of plain text. At start-up it stands in for a promotion that was claimed before or has expired.
class GenericMessagePopUpView final : public PopUpView {
public:
    GenericMessagePopUpView();

    void setData(std::string_view message);

    const std::shared_ptr<GenericMessagePopUpDisplay> genericMessagePopUpDisplay = add<GenericMessagePopUpDisplay>();

private:
    void onCreationComplete() override;
};

class GenericMessagePopUpMediator final : public PopUpMediator<GenericMessagePopUpView> {
    void onRegister() override;
};

class ShowGenericMessagePopUpCommand final : public PopUpCommand {
    void execute(const Event& event) override;
};

} // namespace vevizir::popup
