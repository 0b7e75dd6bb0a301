#pragma once

#include <cstdint>
#include <cstring>

// Four pixels at a time, in the compiler's portable vector types.
namespace vevizir::inline engine::lanes {

inline constexpr int COUNT = 4;

using Quartet = std::uint32_t __attribute__((vector_size(16)));
using Integers = std::int32_t __attribute__((vector_size(16)));
// Two channels of each of the four pixels, with room to multiply.
using Channels = std::uint16_t __attribute__((vector_size(16)));

inline Quartet load(const std::uint32_t* pixels) {
    Quartet quartet;
    std::memcpy(&quartet, pixels, sizeof quartet);
    return quartet;
}

inline void store(std::uint32_t* pixels, Quartet quartet) {
    std::memcpy(pixels, &quartet, sizeof quartet);
}

inline bool allClear(Quartet pixels) {
    return (pixels[0] | pixels[1] | pixels[2] | pixels[3]) >> 24 == 0;
}

inline Channels blueAndRed(Quartet pixels) {
    return reinterpret_cast<Channels>(pixels) & 0xFF;
}

inline Channels greenAndAlpha(Quartet pixels) {
    return reinterpret_cast<Channels>(pixels) >> 8;
}

// One number for each pixel, in both of its channels.
inline Channels spread(Quartet numbers) {
    return reinterpret_cast<Channels>(numbers | numbers << 16);
}

// From `from` at a weight of 0 to `to` at 256.
inline Quartet mix(Quartet from, Quartet to, Channels weight) {
    const Channels rest = 256 - weight;
    const Channels low = blueAndRed(from) * rest + blueAndRed(to) * weight;
    const Channels high = greenAndAlpha(from) * rest + greenAndAlpha(to) * weight;
    return reinterpret_cast<Quartet>(low >> 8 | (high & 0xFF00));
}

// `base` with `weight` 256ths of `light` added, stopping at white.
inline Quartet brighten(Quartet base, Quartet light, Channels weight) {
    const auto sum = [&](Channels own, Channels added) {
        const Channels total = own + (added * weight >> 8);
        return (total | -(total >> 8)) & 0xFF;
    };
    return reinterpret_cast<Quartet>(sum(blueAndRed(base), blueAndRed(light)) |
                                     sum(greenAndAlpha(base), greenAndAlpha(light)) << 8);
}

} // namespace vevizir::inline engine::lanes
