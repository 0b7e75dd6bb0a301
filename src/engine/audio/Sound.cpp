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
    const std::shared_ptr<const std::string> bytes = std::exchange(_oggBytes, nullptr);
    if (!bytes || bytes->empty()) return _samples.get();

    const Millis longest = _length + OVERRUN;
    const std::size_t room = decodedBytesAtMost(longest);
    if (!budget->take(room)) {
        warn("the sound {} stays silent, as the sounds decoded at once would hold more than {} MiB", _name,
             budget->bytes() >> 20);
        return nullptr;
    }
    _samples = decodeVorbis(*bytes, longest);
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

} // namespace vevizir::inline engine
