#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Current.h"
#include "engine/core/Owner.h"

#include <optional>
#include <vector>

namespace vevizir::inline engine {

class Mixer;

// One play of a sound. It goes on whether or not anybody holds it; once it has ended its operations do nothing.
class SoundChannel final : public Owner {
public:
    SoundChannel(Mixer& mixer, std::shared_ptr<Sound> sound) : _mixer(mixer), _sound(std::move(sound)) {}

    bool playing() const { return _sound != nullptr; }
    // Null once the play has ended.
    const Sound* sound() const { return _sound.get(); }

    // From 0 to 1; the mixer's volume applies on top.
    double volume() const { return _volume; }
    void setVolume(double volume);
    void stop();

private:
    friend class Mixer;

    void end();

    Mixer& _mixer;
    std::shared_ptr<Sound> _sound;
    double _volume = 1;
    std::optional<int> _voice; // the device's channel, when the play is audible
};

// Plays sounds over one another. Channels end by the loop's clock, so the game runs alike with and without a device.
class Mixer final : public Current<Mixer> {
public:
    enum class Output { device, silent };
    // What the samples of the sounds decoded for the device may hold at once beside the longest sound that a package
    // may hold, in bytes: some five times what the built-in sounds and a destination's take together.
    static constexpr std::size_t SAMPLE_ROOM_BESIDE_THE_LONGEST = 64 << 20;

    // Falls back to silence when there is no sound device. The samples of the sounds decoded at once may hold
    // `sampleBudget` bytes; when it is not given, the longest sound that a package may hold and the room beside it,
    // some 165 MiB at the device's 44.1 kHz stereo.
    explicit Mixer(Output output, std::optional<std::size_t> sampleBudget = std::nullopt);
    ~Mixer();

    bool audible() const { return _audible; }

    // `loops` is the number of plays in a row; 0 plays once, like 1. Never null.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<Sound> sound, double volume = 1, int loops = 0);
    void stopAll();
    // Those that are playing, oldest first.
    std::vector<std::shared_ptr<SoundChannel>> channels() const { return _channels; }

    // From 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);

private:
    friend class SoundChannel;

    std::optional<int> takeFreeVoice();

    bool _audible = false;
    double _volume = 1;
    std::shared_ptr<SampleBudget> _budget; // shared with the sounds that hold their samples, which may outlive it
    std::vector<std::shared_ptr<SoundChannel>> _channels;
};

} // namespace vevizir::inline engine
