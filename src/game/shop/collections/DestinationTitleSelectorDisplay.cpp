/*
 * Keeps one title per reachable destination and shows the one whose id is selected. The arrows,
 * selectDestination and the first build each set _selectedId and then call showSelection, which
 * swaps the visible title and may announce it. The arrows do arithmetic on ids, not on positions
 * in the list, so they rely on ids that run from 1 without gaps.
 */
#include "game/shop/collections/DestinationTitleSelectorDisplay.h"

#include "engine/display/DisplayEvents.h"
#include "engine/display/TextField.h"
#include "game/event/Events.h"
#include "game/model/destination/DestinationVO.h"
#include "game/model/util/FindRecord.h"

#include <algorithm>

namespace vevizir::shop {
namespace {

struct TitleArt {
    std::string_view buttonClass;
    std::string_view titleClass;
};

// A class name missing from this table still gets a title, the plain one that addTitle makes.
constexpr TitleArt TITLE_ART[] = {
    {"AspenDestinationButton", "AspenTitle"},
    {"CancunDestinationButton", "CancunTitle"},
    {"EgyptDestinationButton", "EgyptTitle"},
    {"HawaiiDestinationButton", "HawaiiTitle"},
    {"HongKongDestinationButton", "HongKongTitle"},
    {"JamaicaDestinationButton", "JamaicaTitle"},
    {"LasVegasDestinationButton", "LasVegasTitle"},
    {"LosAngelesDestinationButton", "LosAngelesTitle"},
    {"MiamiDestinationButton", "MiamiTitle"},
    {"MonacoDestinationButton", "MonacoTitle"},
    {"NewYorkCityDestinationButton", "NewYorkCityTitle"},
    {"ParisDestinationButton", "ParisTitle"},
    {"PatagoniaDestinationButton", "PatagoniaTitle"},
    {"RioDeJaneiroDestinationButton", "RioDeJaneiroTitle"},
    {"RomeDestinationButton", "RomeTitle"},
    {"SouthAfricaDestinationButton", "SouthAfricaTitle"},
    {"SydneyDestinationButton", "SydneyTitle"},
    {"TokyoDestinationButton", "TokyoTitle"},
    {"LondonDestinationButton", "AspenTitle"}, // London has no sign of its own
};

} // namespace

std::shared_ptr<DestinationTitle> DestinationTitleFactory::createButton(std::string_view buttonClassName,
                                                                        int destinationId) {
    // The match is on the exact class name: "ParisDestinationButton" gives a title of class
    // "ParisTitle".
    const auto art = std::ranges::find(TITLE_ART, buttonClassName, &TitleArt::buttonClass);
    return art == std::end(TITLE_ART) ? nullptr : std::make_shared<DestinationTitle>(art->titleClass, destinationId);
}

DestinationTitleSelectorDisplay::DestinationTitleSelectorDisplay() : Clip("DestinationTitleSelector") {
    wireArrow(backButton, -1);
    wireArrow(forwardButton, +1);
}

void DestinationTitleSelectorDisplay::wireArrow(BackButton& arrow, int direction) {
    listen(arrow, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
    listen(arrow, PointerEvent::CLICK, [this, direction] {
        raise(SoundEvent::BUTTON_CLICKED);
        const int titleCount = static_cast<int>(_titles.size());
        _selectedId += direction;
        // With 5 titles, a step forward from 5 gives 6 and wraps to 1, and a step back from 1
        // gives 0 and wraps to 5.
        if (direction > 0 && _selectedId > titleCount) _selectedId = 1;
        if (direction < 0 && _selectedId <= 0) _selectedId = titleCount;
        showSelection(true);
    });
}

void DestinationTitleSelectorDisplay::createDestinationTitles(const DestinationList& destinations,
                                                              int selectedDestinationId, bool includeLocked) {
    // The list is replaced but the titles are added to, so call reset() first when building a
    // second time.
    _destinations = destinations;
    for (const auto& destination : _destinations) {
        if (destination->status == DestinationStatus::COMING_SOON) continue;
        if (destination->status != DestinationStatus::LOCKED || includeLocked) addTitle(*destination);
    }

    // An unknown id falls back to 1, which then also counts as a silent start.
    _selectedId = findRecord(_destinations, &DestinationVO::id, selectedDestinationId) ? selectedDestinationId : 1;
    showSelection(_selectedId != 1);
    // With a single title there is nowhere to step to.
    backButton.setEnable(_titles.size() != 1);
    forwardButton.setEnable(_titles.size() != 1);
}

void DestinationTitleSelectorDisplay::addTitle(const DestinationVO& destination) {
    auto title = DestinationTitleFactory::createButton(destination.className, destination.id);
    if (!title) {
        // Without a title its collection could not be reached.
        title = std::make_shared<DestinationTitle>("PlainDestinationTitle", destination.id);
        title->field("nameTxt").setText(destination.name);
    }
    destinationTitlesHolder.addChild(title);
    // The holder has to get the title first, since the move leaves the local pointer empty.
    _titles.push_back(std::move(title));
}

void DestinationTitleSelectorDisplay::selectDestination(int destinationId) {
    // Checked before _selectedId changes, so that an unknown id leaves the present title showing.
    if (!findRecord(_destinations, &DestinationVO::id, destinationId)) return;
    _selectedId = destinationId;
    showSelection(true);
}

void DestinationTitleSelectorDisplay::reset() {
    destinationTitlesHolder.removeAllChildren();
    _titles.clear();
    _destinations.clear();
    _selectedId = 1;
}

// Hides every title but the selected one; if no title has the id, all are hidden and nothing is
// raised. The event carries the destination's record, not the title.
void DestinationTitleSelectorDisplay::showSelection(bool announce) {
    const auto selected = findRecord(_titles, &DestinationTitle::destinationId, _selectedId);
    for (const auto& title : _titles) title->visible = title == selected;
    if (!selected || !announce) return;
    raise(ShoppingEvent::DESTINATION_TITLE_SELECTED,
          {key::destination = findRecord(_destinations, &DestinationVO::id, _selectedId)});
}

} // namespace vevizir::shop
