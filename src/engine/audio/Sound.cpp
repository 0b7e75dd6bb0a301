#include "engine/audio/Sound.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>

namespace vevizir::inline engine {

Sound::Sound(std::string name, std::shared_ptr<const std::string> oggBytes, Millis length)
    : _name(std::move(name)), _oggBytes(std::move(oggBytes)), _length(length), _samples(nullptr, Mix_FreeChunk) {}

void Sound::stop() {
    if (!Mixer::exists()) return;
    for (const auto& channel : Mixer::current().channels()) {
        if (channel->sound() == this) channel->stop();
    }
}

Mix_Chunk* Sound::samples() {
    const std::shared_ptr<const std::string> bytes = std::exchange(_oggBytes, nullptr);
    if (!bytes || bytes->empty()) return _samples.get();

    // The library would guess at a dozen other formats, and a package comes from outside.
    if (bytes->starts_with("OggS")) {
        _samples.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE));
    }
    if (!_samples) warn("the sound {} is damaged and stays silent", _name);
    return _samples.get();
}

} // namespace vevizir::inline engine
