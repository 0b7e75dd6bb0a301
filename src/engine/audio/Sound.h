#pragma once

#include "engine/core/Time.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace vevizir::inline engine {

// What the sounds decoded for one device may hold at once, in bytes of samples. A few kilobytes of Ogg Vorbis can
// hold ten minutes, a hundred megabytes once decoded, so a sound takes its room before it is decoded.
class SampleBudget {
public:
    explicit SampleBudget(std::size_t bytes) : _bytes(bytes) {}

    std::size_t bytes() const { return _bytes; }
    // False, and nothing taken, when that much is no longer free.
    bool take(std::size_t bytes);
    void giveBack(std::size_t bytes) { _taken -= bytes; }

private:
    std::size_t _bytes;
    std::size_t _taken = 0;
};

// One recording, held by shared_ptr and played through the Mixer. It stays compressed until it is first heard.
class Sound {
public:
    // What a package's sound is shorter than: some hundred megabytes once decoded, which the mixer's budget holds.
    static constexpr Millis LENGTH_LIMIT = 10min;

    // The bytes may be shared with the package that holds them. `whenDamaged` runs once if they turn out to be no
    // sound, or one far longer than `length`, when they are first decoded.
    Sound(std::string name, std::shared_ptr<const std::string> oggBytes, Millis length,
          std::function<void()> whenDamaged = nullptr);
    ~Sound();

    const std::string& name() const { return _name; }
    // Exact, and known without decoding or a sound device: the reels are timed by it.
    Millis length() const { return _length; }

    // Stops every channel that plays this sound.
    void stop();

private:
    friend class Mixer;

    // Null when the bytes are no sound, or one that runs on past its length, or when the room that its length takes
    // once decoded is not free in the budget, which the samples then hold until they are let go. Refused for the
    // budget, the sound is tried again when it is next asked for. Needs an open sound device.
    Mix_Chunk* samples(const std::shared_ptr<SampleBudget>& budget);
    // The most that the samples of a sound of this length take once decoded for the open sound device, in bytes.
    static std::size_t roomFor(Millis length);

    std::string _name;
    std::shared_ptr<const std::string> _oggBytes; // until they are decoded
    Millis _length;
    std::function<void()> _whenDamaged;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> _samples;
    std::shared_ptr<SampleBudget> _budget; // that the samples hold room in
    std::size_t _room = 0;
    bool _refused = false; // for the budget, which has been warned of
};

} // namespace vevizir::inline engine
