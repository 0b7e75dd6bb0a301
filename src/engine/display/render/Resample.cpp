#include "engine/display/Image.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline engine {
namespace {

// Blue, green, red and alpha, the colours weighted by alpha so that clear pixels lend none.
using Sample = float __attribute__((vector_size(16)));

// The source pixels that make one target pixel, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Each target pixel takes the source pixels under it, by how much of each it covers. It covers at least one pixel's
// width, which makes enlarging a linear interpolation.
std::vector<Taps> tapsFor(int sourceLength, int targetLength) {
    const double step = static_cast<double>(sourceLength) / targetLength;
    const double reach = std::max(step, 1.0) / 2;
    std::vector<Taps> all(targetLength);
    for (int i = 0; i < targetLength; ++i) {
        const double from = std::max(0.0, (i + 0.5) * step - reach);
        const double to = std::min<double>(sourceLength, (i + 0.5) * step + reach);
        all[i].first = static_cast<int>(from);
        for (int pixel = all[i].first; pixel < to; ++pixel) {
            const double covered = std::min(to, pixel + 1.0) - std::max<double>(from, pixel);
            all[i].weights.push_back(static_cast<float>(covered / (to - from)));
        }
    }
    return all;
}

Sample unpack(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<float>(static_cast<int>(pixel >> shift & 255)); };
    return Sample{channel(0), channel(8), channel(16), 1} * channel(24);
}

std::uint32_t pack(Sample sample) {
    if (sample[3] < 0.5F) return 0;
    const Sample colour = sample / sample[3] + 0.5F;
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::min(255, static_cast<int>(value))); };
    return byte(sample[3] + 0.5F) << 24 | byte(colour[2]) << 16 | byte(colour[1]) << 8 | byte(colour[0]);
}

// The mean of four pixels. Most of a picture is evenly opaque or clear, and there whole numbers do.
std::uint32_t mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    if (((a ^ b) | (a ^ c) | (a ^ d)) >> 24 != 0) return pack((unpack(a) + unpack(b) + unpack(c) + unpack(d)) / 4);
    constexpr std::uint32_t EVERY_OTHER = 0x00FF00FF;
    const auto channels = [&](int shift) {
        const auto of = [shift](std::uint32_t pixel) { return pixel >> shift & EVERY_OTHER; };
        return ((of(a) + of(b) + of(c) + of(d) + 0x00020002) >> 2 & EVERY_OTHER) << shift;
    };
    return channels(0) | channels(8);
}

// What a window of the stage's own size asks of nearly every picture. An odd last row or column counts twice.
Pixels halve(const Pixels& source, int width, int height) {
    Pixels result{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    std::uint32_t* out = result.data.data();
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* upper = source.data.data() + static_cast<std::size_t>(2 * y) * source.width;
        const std::uint32_t* lower = 2 * y + 1 < source.height ? upper + source.width : upper;
        for (int left = 0; left < source.width; left += 2) {
            const int right = std::min(left + 1, source.width - 1);
            *out++ = mean(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return result;
}

Pixels stretch(const Pixels& source, int width, int height) {
    const std::vector<Taps> columns = tapsFor(source.width, width);
    Pixels result{width, height};
    result.data.reserve(static_cast<std::size_t>(width) * height);

    std::vector<Sample> buffer(source.width);
    Sample* const row = buffer.data();
    for (const Taps& rows : tapsFor(source.height, height)) {
        std::ranges::fill(buffer, Sample{});
        const std::uint32_t* line = source.data.data() + static_cast<std::size_t>(rows.first) * source.width;
        for (const float weight : rows.weights) {
            for (int x = 0; x < source.width; ++x) row[x] += unpack(line[x]) * weight;
            line += source.width;
        }
        for (const Taps& taps : columns) {
            Sample sum{};
            const Sample* sample = row + taps.first;
            for (const float weight : taps.weights) sum += *sample++ * weight;
            result.data.push_back(pack(sum));
        }
    }
    return result;
}

// Gives clear pixels the colour of a drawn neighbour. Otherwise a picture that is scaled or turned on the screen would
// get a dark fringe.
void bleed(Pixels& pixels) {
    std::uint32_t* data = pixels.data.data();
    const auto count = static_cast<std::ptrdiff_t>(pixels.data.size());
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (data[i] >> 24 != 0) continue;
        for (const std::ptrdiff_t neighbour : {i - 1, i + 1, i - pixels.width, i + pixels.width}) {
            if (neighbour >= 0 && neighbour < count && data[neighbour] >> 24 != 0) data[i] = data[neighbour] & 0xFFFFFF;
        }
    }
}

} // namespace

Pixels resample(Pixels source, int width, int height) {
    const bool halves = width == (source.width + 1) / 2 && height == (source.height + 1) / 2;
    const bool same = width == source.width && height == source.height;
    Pixels result = same ? std::move(source) : halves ? halve(source, width, height) : stretch(source, width, height);
    bleed(result);
    return result;
}

} // namespace vevizir::inline engine
