#include "BakeScore.h"

#include "Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace vevizir::pack {
namespace {

const std::map<Loudness, double> TARGET_LUFS = {
    {Loudness::Hover, -36}, {Loudness::Button, -29},  {Loudness::Effect, -22},
    {Loudness::Music, -21}, {Loudness::Fanfare, -17},
};

/// A one-shot is as loud as its loudest moment of this length; a loop is measured whole.
constexpr double MOMENT_SECONDS = 0.4;

/// -4 dBFS: leaves room for the encoder's overshoot and for the music under a fanfare.
constexpr double PEAK_CEILING = 0.63;

/// Raising anything fainter than this to its loudness would only raise noise.
constexpr float SILENT_PEAK = 1e-4F;

/// Long enough for the last notes of a loop and their reverberation to die away.
constexpr double TAIL_SECONDS = 4;

constexpr double FADE_SHARE = 0.3;
constexpr double LONGEST_FADE_SECONDS = 0.5;

/// What rings on past the end is laid over the start, just as it would sound if the band played on.
Samples playLoop(const Score& score, std::size_t frames) {
    Samples samples = synthesize(score, frames + framesIn(TAIL_SECONDS));
    const std::size_t size = frames * CHANNELS;
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
    return samples;
}

Samples playOnce(const Score& score, std::size_t frames) {
    Samples samples = synthesize(score, frames);
    const double fadeFrames = std::min(FADE_SHARE * static_cast<double>(frames), LONGEST_FADE_SECONDS * SAMPLE_RATE);
    for (std::size_t left = 0; static_cast<double>(left) < fadeFrames; ++left) {
        const double gain = (1 - std::cos(std::numbers::pi * static_cast<double>(left) / fadeFrames)) / 2;
        for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
            samples[(frames - 1 - left) * CHANNELS + channel] *= static_cast<float>(gain);
        }
    }
    return samples;
}

void setLoudness(Samples& samples, const Score& score) {
    const float peak = peakOf(samples);
    if (peak < SILENT_PEAK) throw ScoreError(score.fileName + ": the sound is silent");

    const double loudness = loudnessOf(samples, score.loops ? score.lengthMs / 1000.0 : MOMENT_SECONDS);
    const double wanted = std::pow(10, (TARGET_LUFS.at(score.loudness) - loudness) / 20);
    const auto gain = static_cast<float>(std::min(wanted, PEAK_CEILING / peak));
    for (float& sample : samples) sample *= gain;
}

/// Judges what a player will hear: the encoding is lossy, and may add faults of its own.
void checkDecoded(const Samples& heard, const Score& score) {
    if (peakOf(heard) >= 1) throw ScoreError(score.fileName + ": the sound clips");
    if (score.loops && clicksAtSeam(heard)) throw ScoreError(score.fileName + ": the loop clicks at its seam");
}

} // namespace

BakedSound bakeScore(const Score& score) {
    const std::size_t frames = framesIn(score.lengthMs / 1000.0);
    Samples samples = score.loops ? playLoop(score, frames) : playOnce(score, frames);
    setLoudness(samples, score);

    BakedSound sound{encodeOgg(samples), score.lengthMs};
    checkDecoded(decodeOgg(sound.ogg), score);
    return sound;
}

} // namespace vevizir::pack
