/*
 * Builds the lobby's posters, lets the player page through them and reports the one tapped. The
 * list and the view's creation may come in either order, and the buttons are built once both are
 * there. They sit side by side in one holder, which PageTurner slides behind a mask. The mediator
 * feeds in the list, the unlocks and the stars, and passes the selector's events on to the module
 * bus.
 */
#include "game/lobby/selector/DestinationSelector.h"

#include "engine/core/Log.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/model/text/TextModel.h"
#include "game/model/user/UserModel.h"
#include "game/model/util/SortVector.h"

namespace vevizir::lobby {
namespace {

constexpr double BUTTON_SCALE = 1.3;
constexpr double BUTTON_WIDTH = 195; // once scaled
constexpr double BUTTON_X_GAP = 20;
constexpr int MAX_BUTTONS_PER_PAGE = 4;
constexpr double PAGE_WIDTH = PageTurner::PAGE_WIDTH;
constexpr double PAGE_HEIGHT = 284;
constexpr double PAGE_Y_POS = 30;
constexpr double PAGE_MARGIN = 10; // above and below, for frames and shadows

} // namespace

DestinationSelector::DestinationSelector() {
    // The mask reaches from y 20 (30 - 10) to y 324, as it is 284 + 20 high.
    uiHolder.mask = Rect{0, PAGE_Y_POS - PAGE_MARGIN, PAGE_WIDTH, PAGE_HEIGHT + 2 * PAGE_MARGIN};
    _buttonHolder->name = "buttonHolder";
    _buttonHolder->y = PAGE_Y_POS;
    forward(_pages, {SoundEvent::BUTTON_CLICKED});
}

void DestinationSelector::setDestinations(const DestinationList& destinations, std::string_view requiredLevelText,
                                          bool firstTimer) {
    // The mediator can offer the list both at registration and on the event, and a second build
    // would double the buttons.
    if (_destinations) return;
    _destinations = SortVector::Sort(destinations, &DestinationVO::index, SortVector::NUMERIC);
    _requiredLevelText = requiredLevelText;
    _firstTimer = firstTimer;
    // If creation is not complete yet, onCreationComplete finds the stored list and builds then.
    if (creationComplete()) buildButtons();
}

void DestinationSelector::onCreationComplete() {
    if (_destinations) buildButtons();
}

void DestinationSelector::buildButtons() {
    bool anyComingSoon = false;
    for (const auto& destination : *_destinations) {
        const bool comingSoon = destination->status == DestinationStatus::COMING_SOON;
        try {
            // The exchange is reached only for a coming-soon destination and returns false just
            // the first time, so no more than one poster is made with firstComingSoon.
            placeButton(makeButton(*destination, comingSoon && !std::exchange(anyComingSoon, true)));
        } catch (const Failure& failure) {
            trace("ERROR: {}", failure.what());
        }
    }

    // Rounds up: 9 destinations give (9 + 3) / 4 = 3 pages, 8 give 2, and an empty list gives 0.
    const int pageCount = (static_cast<int>(_destinations->size()) + MAX_BUTTONS_PER_PAGE - 1) / MAX_BUTTONS_PER_PAGE;
    _pages.setPageCount(pageCount);
    // So that a swipe may also begin between two posters.
    _buttonHolder->fixedBounds = Rect{-PageTurner::PAGE_X_POS, 0, PAGE_WIDTH * pageCount, PAGE_HEIGHT};

    trace("DESTINATION SELECTOR READY");
    raise(ClientEvent::DESTINATION_SELECTOR_READY);
}

std::shared_ptr<DestinationButton> DestinationSelector::makeButton(const DestinationVO& destination,
                                                                   bool firstComingSoon) {
    auto button = std::make_shared<DestinationButton>();
    button->name = destination.className;
    button->showDestinationArt(destination.buttonAssetLocation);
    button->hideSnake();

    switch (destination.status) {
    case DestinationStatus::ENABLE: makePlayable(*button); break;
    case DestinationStatus::LOCKED: button->setLocked(true); break;
    // An unknown status gets no press handlers, yet still receives its id, label and price below.
    case DestinationStatus::UNKNOWN: break;
    case DestinationStatus::COMING_SOON:
        if (firstComingSoon) button->setComingSooner();
        else button->setComingSoon();
        // Returns with destinationId empty, so findButton does not match this poster and neither
        // an unlock nor a star reaches it.
        return button;
    }

    button->setLabel(_requiredLevelText + std::to_string(destination.requiredLevel));
    button->firstTimer = _firstTimer;
    button->destinationId = destination.id;
    button->setNewRelease(destination.newRelease);
    // Has to follow the switch, because setLocked and setEnable(true) both blank the price.
    button->setUnlockPrice(formatCurrency(textToNumber(destination.unlockPrice())));
    button->awardStars(destination.starsAwarded());
    return button;
}

void DestinationSelector::placeButton(const std::shared_ptr<DestinationButton>& button) {
    // The place follows from the buttons already placed, so one that was left out makes no gap.
    // With 5 placed, the next goes to page 1, slot 1, at x = PAGE_WIDTH + 215.
    const int page = static_cast<int>(_buttons.size()) / MAX_BUTTONS_PER_PAGE;
    const int slot = static_cast<int>(_buttons.size()) % MAX_BUTTONS_PER_PAGE;
    button->x = PAGE_WIDTH * page + (BUTTON_WIDTH + BUTTON_X_GAP) * slot;
    button->setScale(BUTTON_SCALE);
    _buttons.push_back(button);
    _buttonHolder->addChild(button);
}

// A destination that is unlocked while its button shows must not be selected twice by one tap.
void DestinationSelector::makePlayable(DestinationButton& button) {
    button.setEnable(true);
    listen(button, PointerEvent::CLICK, Handler::keyed(this, [this, &button] { onButtonClick(button); }));
    listen(button, PointerEvent::OUT, Handler::keyed(this, [this, &button] { onButtonOut(button); }));
    // The press that begins a swipe is no tap.
    listen(button, PointerEvent::SWIPE, Handler::keyed(this, [&button] { button.setEnable(true); }));
}

void DestinationSelector::onButtonClick(const DestinationButton& button) {
    raise(DestinationSelectorEvent::DESTINATION_SELECTED,
          {key::selectedDestination = findDestination(button.destinationId)});
    raise(SoundEvent::BUTTON_CLICKED);
}

void DestinationSelector::onButtonOut(DestinationButton& button) {
    if (!_pages.dragging()) raise(SoundEvent::DESTINATION_BUTTON_OVER);
    // Only makePlayable attaches this handler, so enabling here resets the frame and does not open
    // a locked destination.
    button.setEnable(true);
    for (const auto& other : _buttons) {
        if (other.get() != &button && other->enable()) other->hideSnake();
    }
}

void DestinationSelector::unlockDestination(int destinationId) {
    const auto destination = findDestination(destinationId);
    if (!destination) return;
    // Written even when no button exists yet: buildButtons then makes the poster playable from
    // this status.
    destination->status = DestinationStatus::ENABLE;
    if (DestinationButton* button = findButton(destinationId)) {
        makePlayable(*button);
        // Enabling does not hide labelTxt, which setLocked made visible, so the level text is
        // emptied instead.
        button->setLabel("");
    }
}

void DestinationSelector::awardStar(const DestinationVO& destination) {
    if (DestinationButton* button = findButton(destination.id)) button->awardStars(destination.starsAwarded());
}

std::shared_ptr<DestinationVO> DestinationSelector::findDestination(std::optional<int> destinationId) const {
    if (!_destinations) return nullptr;
    // An empty id equals no record's id, so a button without one yields null.
    const auto found = std::ranges::find(*_destinations, destinationId, &DestinationVO::id);
    return found == _destinations->end() ? nullptr : *found;
}

DestinationButton* DestinationSelector::findButton(int destinationId) const {
    const auto found = std::ranges::find(_buttons, destinationId, &DestinationButton::destinationId);
    return found == _buttons.end() ? nullptr : found->get();
}

void DestinationSelectorMediator::onRegister() {
    contextBus.on(DestinationSelectorEvent::DESTINATION_DATA_RECEIVED,
                  [this](const Event& event) { showDestinations(event[key::destinations]); });
    // Must be in place before the list is shown at the end of this method: the build can raise
    // DESTINATION_SELECTOR_READY at once, and the module bus would miss it.
    relay(view, moduleBus,
          {DestinationSelectorEvent::DESTINATION_SELECTED, ClientEvent::DESTINATION_SELECTOR_READY,
           SoundEvent::BUTTON_CLICKED, SoundEvent::DESTINATION_BUTTON_OVER});
    moduleBus.on(ClientEvent::DESTINATION_UNLOCKED,
                 [this](const Event& event) { view->unlockDestination(event[key::unlockedDestinationId]); });
    for (const EventType& award :
         {SlotEvent::AWARD_BIG_WIN_STAR, SlotEvent::AWARD_MEGA_WIN_STAR, SlotEvent::AWARD_FIVE_IN_A_ROW_STAR,
          SlotEvent::AWARD_SCATTER_STAR, SlotEvent::AWARD_BONUS_GAME_STAR}) {
        moduleBus.on(award, [this] {
            // The handler takes no destination from the award, so the star goes to the one
            // selected in the model, or nowhere when none is.
            if (const auto& open = destinationModel->selectedDestination) view->awardStar(*open);
        });
    }
    // The list may have arrived before this mediator was registered, and then its event has
    // already gone by.
    if (destinationModel->listReceived) showDestinations(destinationModel->destinations);
}

void DestinationSelectorMediator::showDestinations(const DestinationList& destinations) {
    view->setDestinations(destinations, TextModel::RequiredLevelText, user->firstTimer);
}

} // namespace vevizir::lobby
