#pragma once

#include "engine/display/PictureLoader.h"

namespace vevizir::inline service {

// A picture that is downloaded once a device. Like a PictureLoader it raises PictureEvent::LOADED or FAILED, once a
// load. A cached file that fails to load is deleted and fetched anew.
class CachedPicture : public Sprite {
public:
    CachedPicture();

    void load(const std::string& url);

    // For its `box` and its `image`.
    PictureLoader& loader() { return *_loader; }

private:
    void onLoaded();
    void onFailed();

    std::shared_ptr<PictureLoader> _loader = add<PictureLoader>();
    std::string _url;
    std::string _cacheName;
    bool _fromCache = false;
};

} // namespace vevizir::inline service
