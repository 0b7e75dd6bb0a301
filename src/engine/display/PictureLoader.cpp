/*
 * Starts a load after dropping the old picture, then turns the answer into a bitmap child and a
 * LOADED event, or into FAILED when fetching or decoding fails.
 */
#include "engine/display/PictureLoader.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"

#include <algorithm>

namespace vevizir::inline engine {

void PictureLoader::load(const std::string& url) {
    unload();
    _loader.load({url}, callbacks());
}

void PictureLoader::loadFile(const std::filesystem::path& path) {
    unload();
    _loader.loadFile(path, callbacks());
}

void PictureLoader::unload() {
    _loader.cancel();
    _image.reset();
    removeAllChildren();
}

HttpCallbacks PictureLoader::callbacks() {
    return {.onComplete = [this](const std::string& bytes) { show(bytes); },
            .onFailure = [this](const std::string& reason) { reportFailure(reason); }};
}

void PictureLoader::show(const std::string& bytes) {
    try {
        _image = Image::fromFile(bytes);
    } catch (const Failure& failure) {
        return reportFailure(failure.what());
    }

    const auto bitmap = add<Bitmap>(_image);
    if (box) {
        // The smaller ratio lets both sides fit: 200 by 50 in a box of 100 by 100 is scaled by
        // 0.5.
        bitmap->setScale(std::min(box->width / bitmap->width(), box->height / bitmap->height()));
        bitmap->moveTo(box->centre().x - bitmap->width() / 2, box->centre().y - bitmap->height() / 2);
    }
    _bytes = bytes;
    raise(PictureEvent::LOADED);
    // The view points into the caller's string, so it must not outlast this call.
    _bytes = {};
}

void PictureLoader::reportFailure(std::string_view reason) {
    trace("PICTURE NOT LOADED: {}", reason);
    raise(PictureEvent::FAILED);
}

} // namespace vevizir::inline engine
