#pragma once

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

namespace vevizir::shop {

// Loads a picture into the bounds of the clip's part `holderName`, and hides its `loaderMc` when it has arrived. After
// a failure the wait clip stays.
void loadArt(Clip& clip, std::string_view holderName, const std::string& url);

// A tile of the collection selector: one destination's picture, and how far its collection has come.
class CollectionWidget final : public Clip {
public:
    CollectionWidget(int id, const std::string& pictureUrl);

    void setCount(std::string_view count) { itemsCountTxt.setText(count); }
    // Neither is ever taken back.
    void lock();
    void complete();

    bool locked() const { return _locked; }
    bool isCompleted() const { return _completed; }

    const int destinationId;
    TextField& itemsCountTxt = field("itemsCountTxt");

private:
    void showOn(const EventType& type, std::string_view state, std::string_view completedState);

    bool _locked = false;
    bool _completed = false;
};

} // namespace vevizir::shop
