/*
 * Declares the sound requests the game can make and the service that answers them from the
 * SoundModel. Callers such as the sound commands know just the interface. Most requests go through
 * playPlain, which is silent while muted and keeps no channel. Loops, the spin, the falling coins
 * and the reel stops store their channel in the model, so that muting, unmuting or a stop can
 * still reach them while they sound.
 */
#pragma once

#include "engine/framework/Actor.h"
#include "game/service/sound/SoundModel.h"

namespace vevizir::inline service {

// The requests take no arguments and return nothing, which lets a command template call any of
// them through a member pointer. Keep that shape for a new one that is to be mapped to an event.
class ISoundService {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~ISoundService() = default;

    // Sounds of the shell, which do not depend on an open slot.
    virtual void playWelcome() = 0;
    virtual void playButtonOver() = 0;
    virtual void playButtonClicked() = 0;
    virtual void playDailyBonus() = 0;
    virtual void playDestinationOver() = 0;
    virtual void playDropdownOver() = 0;
    virtual void playAirplaneIn() = 0;
    virtual void playAirplaneOut() = 0;
    virtual void playCoinsFalling() = 0;
    // Does no harm when no coins are falling: without a channel there is nothing to stop.
    virtual void stopCoinsFalling() = 0;

    // Muting does not stop a channel that is running; it goes on at volume 0 and is heard again,
    // further along, after unmuting.
    virtual void toggleSoundMute() = 0;
    virtual void muteSounds() = 0;
    virtual void unmuteSounds() = 0;

    // Sounds shared by all slots. The model holds them while a slot is open, and a request at
    // another time is skipped.
    virtual void playGenericSlotDecreaseBetClicked() = 0;
    virtual void playGenericSlotIncreaseBetClicked() = 0;
    virtual void playGenericSlotShowPayTableClicked() = 0;
    virtual void playGenericSlotMaxBetClicked() = 0;
    virtual void playGenericSlotSpinClicked() = 0;
    virtual void playGenericSlotLevelUp() = 0;
    virtual void playGenericSlotDestinationUnlocked() = 0;
    virtual void playGenericSlotBonusGameWin() = 0;
    virtual void playGenericSlotBonusGameGameOver() = 0;
    virtual void playGenericSlotBigWinAnim() = 0;
    virtual void playGenericSlotMegaWinAnim() = 0;
    virtual void playGenericSlotFiveInARowAnim() = 0;

    // Sounds of the open destination, which differ from one destination to the next.
    virtual void playSlotBigWin() = 0;
    virtual void playSlotBackgroundLoop() = 0;
    virtual void stopSlotBackgroundLoop() = 0;
    virtual void playSlotBonusWin() = 0;
    virtual void playSlotFreeSpinResults() = 0;
    // Asking again while the loop is marked as playing has no effect, so callers may repeat the
    // request on every free spin.
    virtual void playSlotFreeSpinLoop() = 0;
    virtual void stopSlotFreeSpinLoop() = 0;
    // One method for each reel, as each has its own sound and its own channel and the stops may
    // overlap.
    virtual void playSlotReel1Stop() = 0;
    virtual void playSlotReel2Stop() = 0;
    virtual void playSlotReel3Stop() = 0;
    virtual void playSlotReel4Stop() = 0;
    virtual void playSlotReel5Stop() = 0;
    virtual void playSlotScatterWin() = 0;
    virtual void playSlotSpin() = 0;
    virtual void playSlotWelcome() = 0;
    virtual void playSlotWin() = 0;
    virtual void playSlotWildWin() = 0;
};

// Plays, stops and mutes the sounds of the SoundModel. One that the model does not hold is skipped.
class SoundService final : public Actor, public ISoundService {
public:
    // These read the model at the moment of the call, so a sound that is replaced there is used
    // from the next request on.
    void playWelcome() override { playPlain(model->genericWelcome); }
    void playButtonOver() override { playPlain(model->genericButtonOver); }
    void playButtonClicked() override { playPlain(model->genericButtonClick); }
    // Borrows the sound of increasing coins.
    void playDailyBonus() override { playPlain(model->genericIncreaseCoins); }
    void playDestinationOver() override { playPlain(model->genericDestinationButtonOver); }
    void playDropdownOver() override { playPlain(model->genericDropdownOver); }
    void playAirplaneIn() override { playPlain(model->genericAirplaneIn); }
    void playAirplaneOut() override { playPlain(model->genericAirplaneOut); }
    void playCoinsFalling() override;
    void stopCoinsFalling() override;

    void toggleSoundMute() override;
    void muteSounds() override;
    void unmuteSounds() override;

    void playGenericSlotDecreaseBetClicked() override { playPlain(model->slotGenericDecreaseBetClick); }
    void playGenericSlotIncreaseBetClicked() override { playPlain(model->slotGenericIncreaseBetClick); }
    void playGenericSlotShowPayTableClicked() override { playPlain(model->slotGenericShowPayTableClick); }
    void playGenericSlotMaxBetClicked() override { playPlain(model->slotGenericMaxBetClick); }
    void playGenericSlotSpinClicked() override { playPlain(model->slotGenericSpinClick); }
    void playGenericSlotLevelUp() override { playPlain(model->slotGenericLevelUp); }
    void playGenericSlotDestinationUnlocked() override { playPlain(model->slotGenericDestinationUnlocked); }
    void playGenericSlotBonusGameWin() override { playPlain(model->slotGenericBonusGameWin); }
    void playGenericSlotBonusGameGameOver() override { playPlain(model->slotGenericBonusGameGameOver); }
    // This and the next two play the model's reserved sounds, so they are silent for as long as
    // those fields are empty.
    void playGenericSlotBigWinAnim() override { playPlain(model->slotGenericBigWinAnim); }
    void playGenericSlotMegaWinAnim() override { playPlain(model->slotGenericMegaWinAnim); }
    void playGenericSlotFiveInARowAnim() override { playPlain(model->slotGenericFiveInARowAnim); }

    void playSlotBigWin() override { playPlain(model->slotBigWin); }
    void playSlotBackgroundLoop() override;
    void stopSlotBackgroundLoop() override;
    void playSlotBonusWin() override { playPlain(model->slotBonusWin); }
    void playSlotFreeSpinResults() override { playPlain(model->slotFreeSpinResults); }
    void playSlotFreeSpinLoop() override;
    void stopSlotFreeSpinLoop() override;
    // Overwrites the channel of this reel's previous stop, so a mute reaches the latest one. With
    // no sound held, the field becomes null.
    void playSlotReel1Stop() override { model->slotReel1StopSoundChannel = playReelStop(model->slotReel1Stop); }
    void playSlotReel2Stop() override { model->slotReel2StopSoundChannel = playReelStop(model->slotReel2Stop); }
    void playSlotReel3Stop() override { model->slotReel3StopSoundChannel = playReelStop(model->slotReel3Stop); }
    void playSlotReel4Stop() override { model->slotReel4StopSoundChannel = playReelStop(model->slotReel4Stop); }
    void playSlotReel5Stop() override { model->slotReel5StopSoundChannel = playReelStop(model->slotReel5Stop); }
    void playSlotScatterWin() override { playPlain(model->slotScatterWin); }
    // Played once, not looped; its channel is kept so that a mute in the middle of a spin reaches
    // it.
    void playSlotSpin() override;
    void playSlotWelcome() override { playPlain(model->slotWelcome); }
    void playSlotWin() override { playPlain(model->slotWin); }
    void playSlotWildWin() override { playPlain(model->slotWildWin); }

private:
    using Channel = std::shared_ptr<SoundChannel>;

    // Skipped while muted.
    void playPlain(const std::shared_ptr<Sound>& sound) const;
    // Starts while muted too, at volume 0, so that it is heard when the sound is switched on.
    Channel playSound(const std::shared_ptr<Sound>& sound, double volume, bool looped = false) const;
    // Gives the five reels the same starting volume and leaves storing the channel to the caller.
    Channel playReelStop(const std::shared_ptr<Sound>& sound) const;

    // Holds all the state, including the mute flag; the service itself has no other field.
    Inject<SoundModel> model{*this};
};

} // namespace vevizir::inline service
