#pragma once

#include "engine/display/Sprite.h"
#include "engine/net/HttpLoader.h"

namespace vevizir::inline engine {

class Image;

// Raised on the loader; never inside the call that starts the load.
struct PictureEvent : EventClass<"PictureEvent"> {
    static constexpr Type LOADED{"picture_loaded"};
    // It could not be fetched, or is no PNG or JPEG.
    static constexpr Type FAILED{"picture_failed"};
};

// Shows a picture from the network or the file cache once it has arrived, with its top left corner at the origin.
// Empty until then, and after a failure. A new load abandons the one before.
class PictureLoader : public Sprite {
public:
    // Only http and https.
    void load(const std::string& url);
    void loadFile(const std::filesystem::path& path);
    void unload();

    // When set, the picture is scaled to show whole in this box, and centred in it.
    std::optional<Rect> box;

    // Null until a picture has loaded.
    const std::shared_ptr<const Image>& image() const { return _image; }
    // The file as it arrived, for the cache; held only while LOADED is being raised.
    std::string_view bytes() const { return _bytes; }

private:
    static constexpr std::size_t MAX_BYTES = 16 << 20;

    HttpCallbacks callbacks();
    void show(const std::string& bytes);
    void reportFailure(std::string_view reason);

    HttpLoader _loader{*this, MAX_BYTES};
    std::shared_ptr<const Image> _image;
    std::string_view _bytes; // the answer's own, which lasts until its delivery is over
};

} // namespace vevizir::inline engine
