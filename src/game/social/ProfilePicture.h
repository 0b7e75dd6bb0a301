#pragma once

#include "engine/display/PictureLoader.h"
#include "game/model/util/ProfileImageFetcher.h"

namespace vevizir::social {

// Loads a person's picture from the social network, to fill the holder's bounds once it has arrived.
inline void loadProfilePicture(Sprite& holder, std::string_view fbId) {
    const auto picture = holder.add<PictureLoader>();
    picture->box = holder.localBounds();
    picture->load(ProfileImageFetcher::GetImageUrl(fbId));
}

} // namespace vevizir::social
