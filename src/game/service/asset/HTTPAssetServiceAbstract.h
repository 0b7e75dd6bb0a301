#pragma once

#include "engine/display/ClassDomain.h"
#include "engine/framework/Actor.h"
#include "engine/net/HttpLoader.h"
#include "engine/package/Package.h"

namespace vevizir::inline service {

// Base of the loaders of asset packages: fetches one and opens it into a class domain. A newer request abandons the
// older. A package that cannot be fetched or opened is reported as HTTP_REQUEST_ERROR on the module bus.
class HTTPAssetServiceAbstract : public Actor {
public:
    // Abandons a load, stops the package's sounds and forgets its classes. The application's own domain is left whole.
    void unload();
    // Abandons a load. One that has ended needs no such call.
    void removeLoaderListeners() { _loader.cancel(); }

protected:
    // From the network. Without a scope the package opens into the application's own domain.
    void request(const std::string& url, const FormFields& variables = {},
                 std::shared_ptr<ClassDomain> scope = nullptr);
    // From the file cache when the package is there; otherwise from the network, and then cached once it has opened.
    // A cached file that fails to load is deleted and fetched anew, once.
    void requestCached(const std::string& url, std::shared_ptr<ClassDomain> scope = nullptr);

    // The package is open, and its classes can be made from `domain()`.
    virtual void handleLoadComplete() = 0;
    // `bytesTotal` is 0 while it is unknown.
    virtual void handleProgress(double /*bytesLoaded*/, double /*bytesTotal*/) {}

    // Of the latest request; null before it and after `unload`.
    const std::shared_ptr<ClassDomain>& domain() const { return _domain; }

private:
    void start(std::string url, std::string cacheName, std::shared_ptr<ClassDomain> scope);
    void download();
    HttpCallbacks callbacks();
    void onBytesComplete(const std::string& bytes);
    void handleError(const std::string& reason);

    HttpLoader _loader{*this, MAX_PACKAGE_BYTES};
    std::shared_ptr<ClassDomain> _domain;
    std::string _url;
    std::string _cacheName; // empty when the cache is not used
    bool _fromCache = false;
};

} // namespace vevizir::inline service
