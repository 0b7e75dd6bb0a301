/*
 * Gives the steps two shared sends: stopping automatic spins when the result holds bonus or
 * scatter symbols, and posting a story that names the open destination.
 */
#include "game/outcome/chain/ChainStep.h"

#include "game/event/Events.h"

namespace vevizir::outcome {

void ChainStep::stopAutoSpinOnBonusOrScatter() const {
    if (hasBonusOrScatter()) contextBus.send(SlotEvent::STOP_AUTO_SPIN);
}

void ChainStep::postStory(std::string objectType, std::initializer_list<PayloadEntry> details) const {
    const Event story(SocialEvent::POST_FB_ACTION,
                      {key::destinationId = destination().id, key::fbObjectType = std::move(objectType)});
    contextBus.send(story.with(details));
}

} // namespace vevizir::outcome
