#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace vevizir::inline engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024; // 23 ms: a click still feels at one with its tap
constexpr int VOICES = 32;

int deviceVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

bool openDevice() {
    const QuietLibraries quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No change of format is allowed, so that decoding a sound never has to resample it.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(VOICES);
    return true;
}

} // namespace

void SoundChannel::setVolume(double volume) {
    _volume = volume;
    if (_voice) Mix_Volume(*_voice, deviceVolume(volume));
}

void SoundChannel::stop() {
    if (!playing()) return;
    Loop::current().record(Journal::Kind::sound, "stop " + _sound->name());
    if (_voice) Mix_HaltChannel(*_voice);
    end();
}

// The device lags a buffer behind the clock, so a play that ran its length is left to finish there.
void SoundChannel::end() {
    const auto alive = shared(*this);
    silence();
    _voice.reset();
    _sound.reset();
    std::erase(_mixer._channels, alive);
}

Mixer::Mixer(Output output, std::optional<std::size_t> sampleBudget)
    : _audible(output == Output::device && openDevice()),
      _budget(std::make_shared<SampleBudget>(
          sampleBudget.value_or(Sound::roomFor(Sound::LENGTH_LIMIT) + SAMPLE_ROOM_BESIDE_THE_LONGEST))) {
    if (output == Output::device && !_audible) warn("no sound device, playing silent: {}", SDL_GetError());
    setVolume(1);
}

Mixer::~Mixer() {
    for (const auto& channel : channels()) channel->end();
    if (!_audible) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<Sound> sound, double volume, int loops) {
    const int plays = std::max(loops, 1);
    const std::string& name = require(sound, "the sound to play").name();
    Loop::current().record(Journal::Kind::sound,
                           fmt::format("play {} volume {}{}", name, volume, plays > 1 ? " looped" : ""));

    const auto channel = std::make_shared<SoundChannel>(*this, sound);
    if (_audible && sound->samples(_budget)) channel->_voice = takeFreeVoice();
    channel->setVolume(volume);
    if (channel->_voice) Mix_PlayChannel(*channel->_voice, sound->samples(_budget), plays - 1);

    channel->after(sound->length() * plays, [ending = channel.get()] { ending->end(); });
    _channels.push_back(channel);
    return channel;
}

void Mixer::stopAll() {
    for (const auto& channel : channels()) channel->stop();
}

void Mixer::setVolume(double volume) {
    _volume = volume;
    if (_audible) Mix_MasterVolume(deviceVolume(volume));
}

std::optional<int> Mixer::takeFreeVoice() {
    const int voice = Mix_GroupAvailable(-1);
    if (voice < 0) return std::nullopt;
    // When the clock was held up, a channel can still name a voice that has long finished.
    for (const auto& channel : _channels) {
        if (channel->_voice == voice) channel->_voice.reset();
    }
    return voice;
}

} // namespace vevizir::inline engine
