/*
 * Bakes layers, pictures and sounds, and keeps the results as files so that later builds can reuse
 * them. The three bakes each join what their result depends on into a recipe; cached() hashes it
 * into a file name, bakes only when that file is missing or empty, and answers by reading the
 * file. What a bake returns is therefore the stored form, head line included. runAll() is separate
 * from this and spreads the caller's tasks over threads, which meet at the lock files when they
 * want the same entry.
 */
#include "bake/Bakery.h"

#include "bake/Encode.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace vevizir::pack {
namespace {

// Makes builds that run side by side wait for each other's bake instead of repeating it.
class BakeLock {
public:
    explicit BakeLock(const fs::path& entry)
        : _file(entry.string() + ".lock"), _descriptor(open(_file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600)) {
        // An flock belongs to the opened descriptor, so two threads of one process wait for each
        // other here just as two processes do.
        flock(_descriptor, LOCK_EX);
    }
    BakeLock(const BakeLock&) = delete;
    ~BakeLock() {
        unlink(_file.c_str());
        close(_descriptor);
    }

private:
    std::string _file;
    int _descriptor;
};

// A cache entry for a layer or a sound is one line of numbers, then the encoded bytes.
std::pair<std::string, std::string> headAndBytesOf(const std::string& entry) {
    // Only the first line feed divides the entry, since the encoded bytes may hold more of them.
    // "0 0 0 0\n" gives the head "0 0 0 0" and no bytes.
    const auto lineEnd = entry.find('\n');
    return {entry.substr(0, lineEnd), entry.substr(lineEnd + 1)};
}

} // namespace

Bakery::Bakery(fs::path cacheFolder, unsigned threads)
    : _cacheFolder(std::move(cacheFolder)), _threads(std::max(threads, 1u)) {
    fs::create_directories(_cacheFolder);
}

Bakery Bakery::ofUser() {
    const auto folder = fs::path(g_get_user_cache_dir()) / "vevizir-pack";
    const auto setting = folder / "jobs";
    // This may be 0 when the count is unknown, hence the floor of 1 below. On 8 cores a setting of
    // 3 gives 3 threads, and one of 20 gives 8.
    double threads = std::thread::hardware_concurrency();
    if (fs::exists(setting))
        threads = std::min(threads, at(setting.string(), [&] { return numberOf(readFile(setting)); }));
    return {folder, static_cast<unsigned>(std::max(threads, 1.0))};
}

std::string Bakery::keyOf(const Layer& layer) {
    const auto& [x, y, width, height] = layer.limit;
    // Whatever can change the pixels has to be in this text, or an old entry would be served for a
    // new drawing.
    return hashOf(
        fmt::format("{} {} {} {} {} {} {}", PICTURE_BAKER_HASH, x, y, width, height, layer.density, layer.markup));
}

BakedLayer Bakery::layer(const Layer& layer) const {
    // The words "layer" and "picture" keep the cropped and the uncropped bake of one key in
    // separate entries.
    const auto [area, bytes] = headAndBytesOf(cached("layer " + keyOf(layer), [&]() -> std::string {
        const auto raster = rasterise(layer);
        // A layer that draws nothing still stores a line, because an empty entry counts as missing
        // and would be baked again each time.
        if (!raster) return "0 0 0 0\n";
        const auto stageUnits = [&](int pixels) { return pixels / layer.density; };
        return fmt::format("{} {} {} {}\n", stageUnits(raster->left), stageUnits(raster->top),
                           stageUnits(cairo_image_surface_get_width(raster->surface.get())),
                           stageUnits(cairo_image_surface_get_height(raster->surface.get()))) +
               encodeLayer(raster->surface);
    }));
    return {bytes, Box::read(area)};
}

std::string Bakery::picture(const Layer& layer) const {
    return cached("picture " + keyOf(layer), [&] { return encodePng(rasteriseUncropped(layer)); });
}

BakedSound Bakery::sound(const Score& score) const {
    const auto [length, bytes] = headAndBytesOf(cached("sound " SOUND_BAKER_HASH + score.sourceText, [&] {
        const auto baked = bakeScore(score);
        return std::to_string(baked.lengthMs) + "\n" + baked.ogg;
    }));
    return {bytes, std::stoi(length)};
}

std::string Bakery::cached(const std::string& recipe, const std::function<std::string()>& bake) const {
    const auto entry = _cacheFolder / hashOf(recipe);
    // An empty entry is what a power cut leaves behind.
    const auto isThere = [&] { return fs::exists(entry) && !fs::is_empty(entry); };
    if (!isThere()) {
        const BakeLock lock(entry);
        // Asks again under the lock, as another build may have written the entry while this one
        // waited.
        if (!isThere()) writeFile(entry, bake());
    }
    return readFile(entry);
}

void Bakery::runAll(const std::vector<std::function<void()>>& tasks) const {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::set<std::string> mistakes;
    const auto work = [&] {
        // The atomic counter hands each index to one worker; a worker stops once it draws an index
        // past the end.
        for (size_t index = next++; index < tasks.size(); index = next++) {
            try {
                tasks[index]();
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                // The set drops repeated messages and sorts the rest, so the report does not
                // depend on which thread failed first.
                mistakes.insert(error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(_threads, tasks.size())) workers.emplace_back(work);
    // Destroying the threads joins them, after which `mistakes` can be read without the mutex.
    workers.clear();
    if (!mistakes.empty()) throw Mistake(fmt::to_string(fmt::join(mistakes, "\n")));
}

} // namespace vevizir::pack
