#include "engine/audio/Sound.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Vorbis.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>

namespace vevizir::inline engine {
namespace {

// How much longer than its length a sound may decode to: an encoder may fill its last block, which is 186 ms at most.
constexpr Millis OVERRUN = 250ms;

} // namespace

bool SampleBudget::take(std::size_t bytes) {
    if (bytes > _bytes - _taken) return false;
    _taken += bytes;
    return true;
}

Sound::Sound(std::string name, std::shared_ptr<const std::string> oggBytes, Millis length,
             std::function<void()> whenDamaged)
    : _name(std::move(name)), _oggBytes(std::move(oggBytes)), _length(length), _whenDamaged(std::move(whenDamaged)),
      _samples(nullptr, Mix_FreeChunk) {}

Sound::~Sound() {
    if (_budget) _budget->giveBack(_room);
}

void Sound::stop() {
    if (!Mixer::exists()) return;
    for (const auto& channel : Mixer::current().channels()) {
        if (channel->sound() == this) channel->stop();
    }
}

Mix_Chunk* Sound::samples(const std::shared_ptr<SampleBudget>& budget) {
    if (_samples || !_oggBytes || _oggBytes->empty()) return _samples.get();

    const std::size_t room = roomFor(_length);
    // The bytes are kept, so that the next play finds the room that has been given back since.
    if (!budget->take(room)) {
        if (!std::exchange(_refused, true)) {
            warn("the sound {} stays silent until room is free, as the sounds decoded would hold over {} MiB", _name,
                 budget->bytes() >> 20);
        }
        return nullptr;
    }
    const std::shared_ptr<const std::string> bytes = std::exchange(_oggBytes, nullptr);
    _samples = decodeVorbis(*bytes, _length + OVERRUN);
    if (_samples) {
        _budget = budget;
        _room = room;
        return _samples.get();
    }
    budget->giveBack(room);
    warn("the sound {} is damaged, or longer than it says, and stays silent", _name);
    if (const auto damaged = std::exchange(_whenDamaged, nullptr)) damaged();
    return nullptr;
}

std::size_t Sound::roomFor(Millis length) {
    return decodedBytesAtMost(length + OVERRUN);
}

} // namespace vevizir::inline engine
