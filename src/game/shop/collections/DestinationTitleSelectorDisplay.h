#pragma once

#include "game/event/PayloadTypes.h"
#include "game/kit/BackButton.h"

namespace vevizir::shop {

// A destination's name on its enamel sign.
class DestinationTitle final : public Clip {
public:
    DestinationTitle(std::string_view className, int id) : Clip(className), destinationId(id) {}

    int destinationId;
};

using IDestinationTitle = DestinationTitle;

struct DestinationTitleFactory {
    // Null for a button class that has no sign of its own.
    static std::shared_ptr<DestinationTitle> createButton(std::string_view buttonClassName, int destinationId);
};

// One destination's title between two arrows, which step through the ids from 1 to the number of titles and round
// again. Raises DESTINATION_TITLE_SELECTED for each title that it comes to, and the button sounds.
class DestinationTitleSelectorDisplay final : public Clip {
public:
    DestinationTitleSelectorDisplay();

    // Adds to the titles that it has. Starting on destination 1 is not announced.
    void createDestinationTitles(const DestinationList& destinations, int selectedDestinationId,
                                 bool includeLocked = true);
    // An id that is not in the list changes nothing.
    void selectDestination(int destinationId);
    void reset();

    BackButton& backButton = bind<BackButton>("backButton");
    ForwardButton& forwardButton = bind<ForwardButton>("forwardButton");
    Clip& destinationTitlesHolder = part("destinationTitlesHolder");

private:
    void addTitle(const DestinationVO& destination);
    void wireArrow(BackButton& arrow, int direction);
    void showSelection(bool announce);

    DestinationList _destinations;
    std::vector<std::shared_ptr<DestinationTitle>> _titles;
    int _selectedId = 1;
};

} // namespace vevizir::shop
