/*
 * Applies muting to the mixer and to the channels held by the model, and measures the sounds that
 * time the reels.
 */
#include "game/service/sound/SoundModel.h"

namespace vevizir::inline service {

void SoundModel::setSoundMuted(bool muted) {
    _soundMuted = muted;
    Mixer::current().setVolume(muted ? 0 : 1);

    // A channel is null until its sound is first played and again after it was stopped, so it is
    // skipped then.
    const auto apply = [muted](const std::shared_ptr<SoundChannel>& channel, double volume) {
        if (channel) channel->setVolume(muted ? 0 : volume);
    };
    // Muting takes this channel to 0, and switching the sound on brings it back to 0.5, the volume
    // it would have started with.
    apply(slotBackgroundLoopSoundChannel, BACKGROUND_LOOP_VOLUME);
    apply(genericCoinsFallingSoundChannel, COINS_FALLING_VOLUME);
    apply(slotFreeSpinLoopSoundChannel, FREE_SPIN_LOOP_VOLUME);
    apply(slotSpinSoundChannel, SPIN_VOLUME);
    for (const auto& channel : {slotReel1StopSoundChannel, slotReel2StopSoundChannel, slotReel3StopSoundChannel,
                                slotReel4StopSoundChannel, slotReel5StopSoundChannel}) {
        apply(channel, UNMUTED_REEL_STOP_VOLUME);
    }
}

Millis SoundModel::getSlotSpinLength() const {
    return require(slotSpin, "the spin sound").length();
}

Millis SoundModel::getSlotStopsLength() const {
    Millis total{};
    // The lengths are added up, not compared: five stops of 200 ms give 1000 ms.
    for (const auto& stop : {slotReel1Stop, slotReel2Stop, slotReel3Stop, slotReel4Stop, slotReel5Stop}) {
        total += require(stop, "a reel's stop sound").length();
    }
    return total;
}

} // namespace vevizir::inline service
