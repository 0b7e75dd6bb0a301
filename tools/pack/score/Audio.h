#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vevizir::pack {

constexpr int SAMPLE_RATE = 44'100;
constexpr std::size_t CHANNELS = 2;

/// Stereo sound, left and right in turn; full scale is 1.
using Samples = std::vector<float>;

/// The number of frames (pairs of samples) nearest to a time.
std::size_t framesIn(double seconds);

float peakOf(const Samples& samples);

/// Loudness in LUFS (ITU-R BS.1770, ungated) of the loudest stretch of this length. A shorter sound counts as followed
/// by silence, much as the ear takes it.
double loudnessOf(const Samples& samples, double windowSeconds);

/// Whether the step from the last frame back to the first stands out from the steps around it.
bool clicksAtSeam(const Samples& samples);

/// Equal samples give equal bytes.
std::string encodeOgg(const Samples& samples);
Samples decodeOgg(const std::string& ogg);

} // namespace vevizir::pack
