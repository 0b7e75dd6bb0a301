/*
 * Carries out the sound requests on the mixer, with all lasting state kept in the SoundModel.
 * Sounds that must be stopped or change volume later leave their channel in the model, where
 * setSoundMuted and the stop methods find it; the others are started and forgotten.
 */
#include "game/service/sound/SoundService.h"

#include "engine/core/Log.h"

namespace vevizir::inline service {

namespace {

constexpr int LOOP_COUNT = 9999;
constexpr bool LOOPED = true;

// Whether there was a channel to stop.
bool stopAndClear(std::shared_ptr<SoundChannel>& channel, std::string_view name) {
    trace("STOPPING {}", name);
    if (!channel) return false;
    // Empties the model's field before stopping, so no stopped channel stays behind for a later
    // mute or stop to touch.
    std::exchange(channel, nullptr)->stop();
    trace("{} STOPPED", name);
    return true;
}

void traceMuting(std::string_view prefix, bool muted) {
    trace("{} MUTED: {}", prefix, muted);
    trace("{} VOLUME: {}", prefix, Mixer::current().volume());
}

} // namespace

// Skipped while muted, unlike the loops, so coins that began to fall in silence are not heard
// after unmuting.
void SoundService::playCoinsFalling() {
    if (model->soundMuted()) return;
    trace("PLAYING COINS FALLING");
    model->genericCoinsFallingSoundChannel = playSound(model->genericCoinsFalling, SoundModel::COINS_FALLING_VOLUME);
}

void SoundService::stopCoinsFalling() {
    stopAndClear(model->genericCoinsFallingSoundChannel, "COINS FALLING");
}

void SoundService::toggleSoundMute() {
    model->setSoundMuted(!model->soundMuted());
    traceMuting("TOGGLE SOUND -", model->soundMuted());
}

void SoundService::muteSounds() {
    if (model->soundMuted()) return;
    model->setSoundMuted(true);
    traceMuting("MUTE - SOUND", true);
}

void SoundService::unmuteSounds() {
    model->setSoundMuted(false);
    traceMuting("UNMUTE - SOUND", false);
}

void SoundService::playSlotBackgroundLoop() {
    const Channel channel = playSound(model->slotBackgroundLoop, SoundModel::BACKGROUND_LOOP_VOLUME, LOOPED);
    model->slotBackgroundLoopSoundChannel = channel;
    if (channel) trace("SLOT BACKGROUND LOOP VOLUME: {}", channel->volume());
}

void SoundService::stopSlotBackgroundLoop() {
    stopAndClear(model->slotBackgroundLoopSoundChannel, "BACKGROUND LOOP");
}

void SoundService::playSlotFreeSpinLoop() {
    // A second loop would replace the first one's channel in the model, and no stop could reach
    // the first any more. A missing sound returns before the flag is set, so a later call can
    // still start it.
    if (model->freeSpinLoopPlaying || !model->slotFreeSpinLoop) return;
    trace("PLAYING FREE SPIN LOOP");
    model->slotFreeSpinLoopSoundChannel = playSound(model->slotFreeSpinLoop, SoundModel::FREE_SPIN_LOOP_VOLUME, LOOPED);
    model->freeSpinLoopPlaying = true;
}

void SoundService::stopSlotFreeSpinLoop() {
    if (stopAndClear(model->slotFreeSpinLoopSoundChannel, "FREE SPIN LOOP")) model->freeSpinLoopPlaying = false;
}

void SoundService::playSlotSpin() {
    trace("PLAYING SPIN LOOP");
    model->slotSpinSoundChannel = playSound(model->slotSpin, SoundModel::SPIN_VOLUME);
}

void SoundService::playPlain(const std::shared_ptr<Sound>& sound) const {
    // The channel is not kept, so muting silences a plain sound through the mixer's volume alone.
    if (!model->soundMuted()) playSound(sound, 1);
}

SoundService::Channel SoundService::playSound(const std::shared_ptr<Sound>& sound, double volume, bool looped) const {
    if (!sound) return nullptr;
    // A reel stop starts at 0.8 with the sound on; started while muted it runs at 0, and
    // setSoundMuted(false) lifts it to 0.6.
    return Mixer::current().play(sound, model->soundMuted() ? 0 : volume, looped ? LOOP_COUNT : 0);
}

SoundService::Channel SoundService::playReelStop(const std::shared_ptr<Sound>& sound) const {
    return playSound(sound, SoundModel::REEL_STOP_VOLUME);
}

} // namespace vevizir::inline service
