#pragma once

#include "clip/Clip.h"
#include "score/BakeScore.h"

#include <functional>

namespace vevizir::pack {

struct BakedLayer {
    std::string bytes; // a PNG or JPEG; empty when the layer draws nothing
    Box area;          // in the coordinates of the layer's part
};

// Does the slow work, on several threads, and keeps each result under the hash of what it was made from.
class Bakery {
public:
    Bakery(fs::path cacheFolder, unsigned threads);

    // With the cache that all of this user's build folders share, and as many threads as the file "jobs" in it allows.
    static Bakery ofUser();

    // Layers with the same key bake to the same picture.
    static std::string keyOf(const Layer& layer);

    BakedLayer layer(const Layer& layer) const;
    std::string picture(const Layer& layer) const;
    BakedSound sound(const Score& score) const;

    // Runs every task, even after one has failed, and then throws all their mistakes as one.
    void runAll(const std::vector<std::function<void()>>& tasks) const;

private:
    std::string cached(const std::string& recipe, const std::function<std::string()>& bake) const;

    fs::path _cacheFolder;
    unsigned _threads;
};

} // namespace vevizir::pack
