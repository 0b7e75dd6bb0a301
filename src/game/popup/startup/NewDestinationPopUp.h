#pragma once

#include "game/event/PayloadTypes.h"
#include "game/kit/Buttons.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

namespace vevizir::popup {

class NewDestinationPopUpDisplay final : public Clip {
public:
    NewDestinationPopUpDisplay() : Clip("NewDestinationPopUpDisplay") {}

    void setDestinationName(std::string_view destinationName);
    // Always from the network. If it does not arrive, the poster's frame stays as it is drawn.
    void showDestinationArt(const std::string& address);

    TextField& destinationNameTxt = field("destinationNameTxt");
    Clip& destinationBkgPlaceholderMc = part("destinationBkgPlaceholderMc");
    VTButton& closeBtn = bind<SmallCloseButton>("closeBtn");
    VTButton& backToGameBtn = bind<HoverButton>("backToGameBtn");
    VTButton& playNowBtn = bind<CloseButton>("playNowBtn");
};

// Announces a newly released destination, and offers to fly there at once.
class NewDestinationPopUpView final : public PopUpView {
public:
    NewDestinationPopUpView();

    // Before the pop-up is shown.
    void setData(std::shared_ptr<DestinationVO> destination) { _destination = std::move(destination); }

    const std::shared_ptr<NewDestinationPopUpDisplay> newDestinationPopUpDisplay = add<NewDestinationPopUpDisplay>();

private:
    void onCreationComplete() override;
    void playNow();

    std::shared_ptr<DestinationVO> _destination;
};

class NewDestinationPopUpMediator final : public PopUpMediator<NewDestinationPopUpView> {
    void onRegister() override;
};

class ShowNewDestinationPopUpCommand final : public PopUpCommand {
    void execute(const Event& event) override;
};

} // namespace vevizir::popup
