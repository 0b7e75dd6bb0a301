#pragma once

#include "engine/framework/Mediator.h"
#include "engine/ui/Group.h"
#include "game/lobby/selector/DestinationButton.h"
#include "game/lobby/selector/PageTurner.h"
#include "game/model/destination/DestinationModel.h"

namespace vevizir::inline model {
class UserModel;
}

namespace vevizir::lobby {

// The lobby's main screen: the destinations' posters, four to a page.
class DestinationSelector final : public Group {
public:
    DestinationSelector();

    // Builds the buttons as soon as the view's creation is complete, and then raises DESTINATION_SELECTOR_READY. Only
    // the first list counts.
    void setDestinations(const DestinationList& destinations, std::string_view requiredLevelText, bool firstTimer);
    // Makes the button playable, and the record with it. Ignores an unknown id.
    void unlockDestination(int destinationId);
    void awardStar(const DestinationVO& destination);

private:
    void onCreationComplete() override;
    void buildButtons();
    std::shared_ptr<DestinationButton> makeButton(const DestinationVO& destination, bool firstComingSoon);
    void placeButton(const std::shared_ptr<DestinationButton>& button);
    void makePlayable(DestinationButton& button);
    void onButtonClick(const DestinationButton& button);
    void onButtonOut(DestinationButton& button);

    std::shared_ptr<DestinationVO> findDestination(std::optional<int> destinationId) const;
    DestinationButton* findButton(int destinationId) const;

    std::shared_ptr<Clip> _display = add<Clip>("DestinationSelectorDisplay");
    Clip& uiHolder = _display->part("uiHolder");
    BackButton& backButton = _display->bind<BackButton>("backButton");
    ForwardButton& forwardButton = _display->bind<ForwardButton>("forwardButton");
    std::shared_ptr<Sprite> _buttonHolder = uiHolder.add<Sprite>();
    PageTurner _pages{*this, *_buttonHolder, backButton, forwardButton};

    std::optional<DestinationList> _destinations; // in the lobby's order
    std::string _requiredLevelText;
    bool _firstTimer = false;
    std::vector<std::shared_ptr<DestinationButton>> _buttons;
};

using DestinationSelectorModule = DestinationSelector;
using IDestinationSelectorModule = DestinationSelector;

// Hands the selector its list, and keeps it in step with what is unlocked and earned in the slots.
class DestinationSelectorMediator final : public Mediator<DestinationSelector> {
    Inject<DestinationModel> destinationModel{*this};
    Inject<UserModel> user{*this};

    void onRegister() override;
    void showDestinations(const DestinationList& destinations);
};

} // namespace vevizir::lobby
