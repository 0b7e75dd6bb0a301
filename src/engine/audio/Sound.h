#pragma once

#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace vevizir::inline engine {

// One recording, held by shared_ptr and played through the Mixer. It stays compressed until it is first heard.
class Sound {
public:
    // The bytes may be shared with the package that holds them. `whenDamaged` runs once if they turn out to be no
    // sound, or one far longer than `length`, when they are first decoded.
    Sound(std::string name, std::shared_ptr<const std::string> oggBytes, Millis length,
          std::function<void()> whenDamaged = nullptr);

    const std::string& name() const { return _name; }
    // Exact, and known without decoding or a sound device: the reels are timed by it.
    Millis length() const { return _length; }

    // Stops every channel that plays this sound.
    void stop();

private:
    friend class Mixer;

    // Null when the bytes are no sound, or one that runs on past its length. Needs an open sound device.
    Mix_Chunk* samples();

    std::string _name;
    std::shared_ptr<const std::string> _oggBytes; // until they are decoded
    Millis _length;
    std::function<void()> _whenDamaged;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> _samples;
};

} // namespace vevizir::inline engine
