/*
 * Fetches packages and opens them into a class domain. Both kinds of request go through `start`,
 * which tries the file cache and falls back to `download`. Bytes from either source end in
 * `onBytesComplete`, and failures to load or to open end in `handleError`. Both handlers read
 * `_fromCache` to tell a cached file from a download.
 */
#include "game/service/asset/HTTPAssetServiceAbstract.h"

#include "engine/core/Log.h"
#include "game/event/ClientEvent.h"
#include "game/service/persistence/MobilePersistenceService.h"

namespace vevizir::inline service {

void HTTPAssetServiceAbstract::unload() {
    removeLoaderListeners();
    // Emptying the member first means a second call finds null and unloads nothing.
    const auto loaded = std::exchange(_domain, nullptr);
    if (loaded && loaded != ApplicationDomain::get()) loaded->unload();
}

void HTTPAssetServiceAbstract::request(const std::string& url, const FormFields& variables,
                                       std::shared_ptr<ClassDomain> scope) {
    start(url::withQuery(url, variables), "", std::move(scope));
}

void HTTPAssetServiceAbstract::requestCached(const std::string& url, std::shared_ptr<ClassDomain> scope) {
    start(url, MobilePersistenceService::packageFileName(url), std::move(scope));
}

void HTTPAssetServiceAbstract::start(std::string url, std::string cacheName, std::shared_ptr<ClassDomain> scope) {
    _url = std::move(url);
    _cacheName = std::move(cacheName);
    // Fixed before the load starts, because `onBytesComplete` opens the package into it.
    _domain = scope ? std::move(scope) : ApplicationDomain::get();

    const auto cached = MobilePersistenceService::getLocalAssetUrl(_cacheName);
    if (!cached) return download();
    _fromCache = true;
    _loader.loadFile(*cached, callbacks());
}

void HTTPAssetServiceAbstract::download() {
    // Cleared here so that a retry after a bad cached file is treated as a download, with its
    // bytes saved and its failure reported.
    _fromCache = false;
    _loader.load({_url}, callbacks());
}

HttpCallbacks HTTPAssetServiceAbstract::callbacks() {
    return {.onComplete = [this](const std::string& bytes) { onBytesComplete(bytes); },
            .onFailure = [this](const std::string& reason) { handleError(reason); },
            .onProgress =
                [this](std::size_t loaded, std::size_t total) {
                    handleProgress(static_cast<double>(loaded), static_cast<double>(total));
                }};
}

void HTTPAssetServiceAbstract::onBytesComplete(const std::string& bytes) {
    // A sound that turns out to be damaged when it is first played leaves the package cached no more, so that the
    // next visit fetches it anew.
    const auto uncache = [name = _cacheName] { MobilePersistenceService::removeAsset(name); };
    try {
        // The callback holds its own copy of the name, since `_cacheName` may belong to a newer
        // request by the time a sound is played.
        openPackage(bytes, *_domain, _cacheName.empty() ? nullptr : std::function<void()>(uncache));
    } catch (const Failure& failure) {
        // Bytes that arrive but do not open take the same path as a failed load, so a damaged
        // cached file is replaced too.
        return handleError(failure.what());
    }
    // Saved only after opening, so a package that does not open is not stored.
    if (!_fromCache && !_cacheName.empty()) MobilePersistenceService::saveAsset(_cacheName, bytes, _url);
    handleLoadComplete();
}

void HTTPAssetServiceAbstract::handleError(const std::string& reason) {
    warn("the {}package {} cannot be loaded: {}", _fromCache ? "cached " : "", url::withoutSecrets(_url), reason);
    // A failed download is final, which limits a request to one cached try and one download.
    if (!_fromCache) return moduleBus.send(ClientEvent::HTTP_REQUEST_ERROR, {key::error = reason});
    MobilePersistenceService::removeAsset(_cacheName);
    download();
}

} // namespace vevizir::inline service
