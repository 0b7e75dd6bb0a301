/*
 * Loads a picture from the file cache or else from the network, with `_fromCache` telling the
 * handlers whether to store, retry or report.
 */
#include "game/service/asset/CachedPicture.h"

#include "game/service/persistence/MobilePersistenceService.h"

namespace vevizir::inline service {

CachedPicture::CachedPicture() {
    listen(*_loader, PictureEvent::LOADED, [this] { onLoaded(); });
    listen(*_loader, PictureEvent::FAILED, [this] { onFailed(); });
}

void CachedPicture::load(const std::string& url) {
    _url = url;
    _cacheName = MobilePersistenceService::pictureFileName(url);
    const auto cached = MobilePersistenceService::getLocalAssetUrl(_cacheName);
    _fromCache = cached.has_value();
    if (cached) _loader->loadFile(*cached);
    else _loader->load(url);
}

void CachedPicture::onLoaded() {
    if (!_fromCache) MobilePersistenceService::saveAsset(_cacheName, _loader->bytes(), _url);
    raise(PictureEvent::LOADED);
}

void CachedPicture::onFailed() {
    // Clearing the flag while reading it makes the retry count as a download: success is saved,
    // and a second failure is reported instead of retried.
    if (!std::exchange(_fromCache, false)) return raise(PictureEvent::FAILED);
    MobilePersistenceService::removeAsset(_cacheName);
    _loader->load(_url);
}

} // namespace vevizir::inline service
