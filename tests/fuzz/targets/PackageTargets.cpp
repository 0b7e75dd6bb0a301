/*
 * Makes clips and pictures from the input and shows them on the stage. A whole archive is opened
 * in a domain of its own, then each clip that its manifest names is built and shown. A manifest
 * alone is first zipped with two small pictures and then takes the same path, so changes to it
 * leave the archive around it whole. Picture bytes skip the package and go straight to the two
 * ways of making an image.
 */
#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/json/Json.h"
#include "engine/package/Archive.h"
#include "fuzz/targets/JsonChange.h"
#include "fuzz/targets/StageTarget.h"

#include <png.h>
#include <turbojpeg.h>
#include <zip.h>

namespace vevizir::fuzz {
namespace {

using Files = std::map<std::string, std::string>;

constexpr auto MANIFEST = "manifest.json";
// In bytes; also the size of the buffer that the PNG is written to.
constexpr std::size_t LONGEST_SEED = 3000;

// Everything that a manifest can say.
constexpr auto FULL_MANIFEST = R"({"format": 1, "sounds": {"Tap": {"file": "png", "length": 100}}, "clips": {
    "Dot": {"parts": [{"picture": "png", "area": [0, 0, 20, 20]}]},
    "Clip": {"bounds": [0, 0, 90, 90], "mask": [0, 0, 300, 300],
        "timeline": {"frames": 9, "labels": {"up": 1, "down": 5}, "actions": [
            {"frame": 2, "do": "hide", "part": "dot"}, {"frame": 3, "do": "show", "part": "dot"},
            {"frame": 4, "do": "play", "part": "group", "label": "on"}, {"frame": 9, "do": "goto", "to": 5}]},
        "parts": [
            {"name": "dot", "clip": "Dot", "x": 5, "y": 6, "scaleX": -2, "scaleY": 3, "rotation": 30, "alpha": 0.5,
             "add": true, "shownOn": [[1, 8]], "tracks": {"scaleX": [[1, 1, "linear"], [5, 2, "backOut"]]}},
            {"name": "group", "scaleX": 1, "scaleY": 1, "mask": [0, 0, 50, 50],
             "timeline": {"frames": 3, "labels": {"on": 2}, "actions": [{"frame": 3, "do": "stop"}]},
             "parts": [{"picture": "jpeg", "area": [0, 0, 40, 40], "scaleX": 1, "scaleY": 1, "rotation": 0}]},
            {"name": "text", "scaleX": 1, "scaleY": 1, "rotation": 0, "field": {"text": "Bon voyage, 250 coins",
             "family": "Lato", "bold": true, "size": 24, "letterSpacing": 1, "lineHeight": 1.2, "anchor": 0.5,
             "colour": 255, "gradient": 65535, "outlineWidth": 2, "outlineColour": 255, "shadow": [1, 2, 3, 255],
             "width": 120, "lines": 2, "middle": true, "input": false}}]}}})";

// The generator has its default seed, so the noise is the same each time. The keys of the map
// become file names in the package, and the manifests refer to the pictures by them.
Files smallPictures() {
    constexpr int SIDE = 8;
    std::array<unsigned char, SIDE * SIDE * 4> noise;
    std::ranges::generate(noise, std::mt19937());
    std::array<unsigned char, LONGEST_SEED> buffer;
    Files pictures;

    png_image png{.version = PNG_IMAGE_VERSION, .width = SIDE, .height = SIDE, .format = PNG_FORMAT_RGBA};
    std::size_t size = buffer.size();
    // The size goes in as the room in the buffer and comes back as the number of bytes written.
    png_image_write_to_memory(&png, buffer.data(), &size, false, noise.data(), 0, nullptr);
    pictures["png"].assign(buffer.data(), buffer.data() + size);

    constexpr int QUALITY = 80;
    const std::unique_ptr<void, int (*)(void*)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* jpeg = nullptr;
    // A null buffer lets the library allocate one, which tjFree must give back once the bytes are
    // copied.
    tjCompress2(encoder.get(), noise.data(), SIDE, 0, SIDE, TJPF_RGBA, &jpeg, &size, TJSAMP_420, QUALITY, 0);
    pictures["jpeg"].assign(jpeg, jpeg + size);
    tjFree(jpeg);
    return pictures;
}

std::string zipped(const Files& files, int compression) {
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // A second reference, because zip_close gives up the archive's own and the finished bytes are
    // still to be read from this source. The zip_source_free at the end releases it.
    zip_source_keep(memory);
    zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The source borrows the bytes and they are read at zip_close, so the files must stay
        // unchanged until then.
        const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, index, compression, 0);
    }
    zip_close(zip);

    zip_stat_t status;
    zip_source_stat(memory, &status);
    std::string bytes(status.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return bytes;
}

// A group holds parts of its own, so this goes down through every level. The names of the built-in
// pictures mean nothing in a package that holds only the two small ones.
void useSmallPictures(Document& part) {
    if (part.contains("picture")) part["picture"] = "png";
    if (part.contains("parts")) std::ranges::for_each(part["parts"], useSmallPictures);
}

class ArchiveTarget : public StageTarget {
public:
    std::vector<std::string> seeds() override {
        return {packageOf(FULL_MANIFEST, ZIP_CM_STORE), packageOf(FULL_MANIFEST, ZIP_CM_DEFLATE)};
    }

    void run(const std::string& bytes) override {
        const auto domain = ApplicationDomain::makeChild();
        openPackage(bytes, *domain);
        // The manifest is read a second time, here only for the names of the clips.
        const Json manifest = Json::parse(Archive(std::string_view(bytes)).read(MANIFEST, MAX_PACKAGE_BYTES));
        for (const auto& [name, clip] : manifest["clips"].members()) show(std::make_shared<Clip>(domain->clip(name)));
    }

protected:
    std::string packageOf(const std::string& manifest, int compression) {
        // Takes the place of the manifest from the call before; the pictures stay, made once for
        // each target.
        _files[MANIFEST] = manifest;
        return zipped(_files, compression);
    }

private:
    Files _files = smallPictures();
};

class ManifestTarget final : public ArchiveTarget {
public:
    // Each small built-in clip by itself.
    std::vector<std::string> seeds() override {
        std::vector<std::string> manifests{FULL_MANIFEST};
        // The clips are copied out of the parsed manifest, a temporary that can be gone before the
        // first turn of the loop; a reference from at() would then point at nothing.
        for (Document clip :
             Document(documentOf(Archive(std::string_view(builtin)).read(MANIFEST, MAX_PACKAGE_BYTES)).at("clips"))) {
            useSmallPictures(clip);
            // Whatever its name was, the clip is called Clip here, the only one in its manifest.
            const std::string manifest = textOf({{"format", 1}, {"clips", {{"Clip", clip}}}});
            if (manifest.size() <= LONGEST_SEED) manifests.push_back(manifest);
        }
        return manifests;
    }

    // The base class is named because a plain run would call this method again without end.
    void run(const std::string& manifest) override { ArchiveTarget::run(packageOf(manifest, ZIP_CM_STORE)); }
    bool mutate(std::string& manifest, Chance& chance) override { return changeJson(manifest, chance); }
};

class PictureTarget final : public StageTarget {
public:
    std::vector<std::string> seeds() override {
        const Files pictures = smallPictures();
        return {pictures.at("png"), pictures.at("jpeg")};
    }

    // As a package's picture, which is decoded when it is first drawn, and as a downloaded one.
    void run(const std::string& bytes) override {
        // The area is larger than the seeds' pictures, which are 8 by 8.
        show(std::make_shared<Bitmap>(Image::fromEncoded(bytes, {0, 0, 40, 40})));
        show(std::make_shared<Bitmap>(Image::fromFile(bytes)));
    }
};

} // namespace

std::unique_ptr<Target> archiveTarget() {
    return std::make_unique<ArchiveTarget>();
}

std::unique_ptr<Target> manifestTarget() {
    return std::make_unique<ManifestTarget>();
}

std::unique_ptr<Target> pictureTarget() {
    return std::make_unique<PictureTarget>();
}

} // namespace vevizir::fuzz
