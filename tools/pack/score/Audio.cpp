/*
 * Measures a sound's peak, its loudness and the jump at a loop's seam. The samples are
 * interleaved, so the same channel of the next frame lies CHANNELS places further on.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>

namespace vevizir::pack {
namespace {

/// A second-order filter for one channel.
struct Biquad {
    double b0, b1, b2, a1, a2;
    // What the filter remembers of earlier samples; it carries over from call to call, so each
    // channel needs a filter of its own.
    double state1 = 0;
    double state2 = 0;

    double operator()(double in) {
        const double out = b0 * in + state1;
        state1 = b1 * in - a1 * out + state2;
        state2 = b2 * in - a2 * out;
        return out;
    }
};

/// The two stages of K-weighting, at 44.1 kHz.
constexpr Biquad HEAD_SHELF{1.5308412301, -2.6509799952, 1.1690790799, -1.6636551133, 0.7125954281};
constexpr Biquad LOW_CUT{1, -2, 1, -1.9891696736, 0.9891990358};
constexpr double LUFS_OFFSET = -0.691;

std::vector<double> weightedPowerOfFrames(const Samples& samples) {
    std::vector<double> power(samples.size() / CHANNELS);
    for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
        // Fresh copies, so that each channel starts from silence.
        Biquad shelf = HEAD_SHELF;
        Biquad lowCut = LOW_CUT;
        for (std::size_t frame = 0; frame < power.size(); ++frame) {
            const double weighted = lowCut(shelf(samples[frame * CHANNELS + channel]));
            power[frame] += weighted * weighted;
        }
    }
    return power;
}

} // namespace

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudnessOf(const Samples& samples, double windowSeconds) {
    const std::vector<double> power = weightedPowerOfFrames(samples);
    const std::size_t window = framesIn(windowSeconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
        // A running sum over the last `window` frames: each step adds the newest and drops the one
        // that has just left.
        sum += power[frame];
        if (frame >= window) sum -= power[frame - window];
        loudest = std::max(loudest, sum);
    }
    // Divides by the whole window even if the sound is shorter: 0.2 seconds of steady sound in a
    // window of 0.4 measure about 3 dB lower than a full window would. Pure silence gives minus
    // infinity.
    return LUFS_OFFSET + 10 * std::log10(loudest / static_cast<double>(window));
}

bool clicksAtSeam(const Samples& samples) {
    constexpr float INAUDIBLE_STEP = 0.002F;
    const std::size_t size = samples.size();
    // Needs at least one frame, as the subtraction is unsigned. The limit keeps the steps compared
    // below from wrapping round to the seam itself.
    const std::size_t reach = std::min(framesIn(0.005) * CHANNELS, size - CHANNELS);
    // The change since the frame before in the same channel. For the first frame the index wraps
    // round to the last one.
    const auto stepTo = [&](std::size_t i) { return std::abs(samples[i] - samples[(i + size - CHANNELS) % size]); };

    float nearby = 0;
    for (std::size_t i = 0; i < reach; ++i) nearby = std::max({nearby, stepTo(CHANNELS + i), stepTo(size - 1 - i)});
    // If the largest step nearby is 0.01, the seam may jump by up to 0.022.
    return std::max(stepTo(0), stepTo(1)) > 2 * nearby + INAUDIBLE_STEP;
}

} // namespace vevizir::pack
