#pragma once

#include "engine/display/Clip.h"
#include "engine/display/PictureLoader.h"

namespace vevizir::inline kit {

// The member card, 260 x 160, in the metal of the player's status. Its texts are shown as they are, never as HTML.
class FrequentFlyerCard final : public Clip {
public:
    FrequentFlyerCard() : Clip("FrequentFlyerCard") {}

    void setUserName(std::string_view userName);
    void setMemberSince(std::string_view memberSince);
    // In any letter case. An unknown status leaves the look as it is.
    void setFfpStatus(std::string_view status);

    // Abandons a picture that is still on its way. A failure goes unreported.
    void showUserPic(const std::string& url);
    // For views that fill the card again and again: loads nothing once there is a picture, or for a guest.
    void showUserPicIfMissing(const std::string& url);

    bool picLoaded = false;

private:
    void placePicture();

    std::shared_ptr<PictureLoader> _loader;
};

using IFrequentFlyerCard = FrequentFlyerCard;

// The name of a status on a plate of its metal, 160 x 36. It gleams under the pointer.
class ProfileBarFFSTextField final : public Clip {
public:
    ProfileBarFFSTextField();

    // In any letter case. An unknown status leaves the look as it is.
    void setStatus(std::string_view status);

private:
    void showStatus(std::string_view labelSuffix);

    std::string _status;
};

} // namespace vevizir::inline kit
