#pragma once

#include "engine/audio/Mixer.h"

namespace vevizir::inline service {

// Every sound that the game plays, the channels that a later request must still reach, and the mute flag.
class SoundModel {
public:
    // With the sound on, from 0 to 1.
    static constexpr double BACKGROUND_LOOP_VOLUME = 0.5;
    static constexpr double FREE_SPIN_LOOP_VOLUME = 0.85;
    static constexpr double COINS_FALLING_VOLUME = 1;
    static constexpr double SPIN_VOLUME = 0.9;
    static constexpr double REEL_STOP_VOLUME = 0.8;
    static constexpr double UNMUTED_REEL_STOP_VOLUME = 0.6; // of one that is sounding when the sound is switched on

    // The shell's, from game ready on
    std::shared_ptr<Sound> genericWelcome;
    std::shared_ptr<Sound> genericButtonClick;
    std::shared_ptr<Sound> genericButtonOver;
    std::shared_ptr<Sound> genericIncreaseCoins;
    std::shared_ptr<Sound> genericDestinationButtonOver;
    std::shared_ptr<Sound> genericDropdownOver;
    std::shared_ptr<Sound> genericAirplaneIn;
    std::shared_ptr<Sound> genericAirplaneOut;
    std::shared_ptr<Sound> genericCoinsFalling;

    // Those of every slot, while one is open
    std::shared_ptr<Sound> slotGenericDecreaseBetClick;
    std::shared_ptr<Sound> slotGenericIncreaseBetClick;
    std::shared_ptr<Sound> slotGenericShowPayTableClick;
    std::shared_ptr<Sound> slotGenericMaxBetClick;
    std::shared_ptr<Sound> slotGenericSpinClick;
    std::shared_ptr<Sound> slotGenericLevelUp;
    std::shared_ptr<Sound> slotGenericDestinationUnlocked;
    std::shared_ptr<Sound> slotGenericBonusGameWin;
    std::shared_ptr<Sound> slotGenericBonusGameGameOver;

    // The open destination's own, from its package
    std::shared_ptr<Sound> slotBigWin;
    std::shared_ptr<Sound> slotBackgroundLoop;
    std::shared_ptr<Sound> slotBonusWin;
    std::shared_ptr<Sound> slotFreeSpinResults;
    std::shared_ptr<Sound> slotFreeSpinLoop;
    std::shared_ptr<Sound> slotReel1Stop;
    std::shared_ptr<Sound> slotReel2Stop;
    std::shared_ptr<Sound> slotReel3Stop;
    std::shared_ptr<Sound> slotReel4Stop;
    std::shared_ptr<Sound> slotReel5Stop;
    std::shared_ptr<Sound> slotScatterWin;
    std::shared_ptr<Sound> slotSpin;
    std::shared_ptr<Sound> slotWelcome;
    std::shared_ptr<Sound> slotWin;
    std::shared_ptr<Sound> slotWildWin;

    // Reserved: the win animations have no sounds of their own
    std::shared_ptr<Sound> slotGenericBigWinAnim;
    std::shared_ptr<Sound> slotGenericMegaWinAnim;
    std::shared_ptr<Sound> slotGenericFiveInARowAnim;

    // The latest play of each; it stays here after it has ended
    std::shared_ptr<SoundChannel> slotBackgroundLoopSoundChannel;
    std::shared_ptr<SoundChannel> slotFreeSpinLoopSoundChannel;
    std::shared_ptr<SoundChannel> slotSpinSoundChannel;
    std::shared_ptr<SoundChannel> slotReel1StopSoundChannel;
    std::shared_ptr<SoundChannel> slotReel2StopSoundChannel;
    std::shared_ptr<SoundChannel> slotReel3StopSoundChannel;
    std::shared_ptr<SoundChannel> slotReel4StopSoundChannel;
    std::shared_ptr<SoundChannel> slotReel5StopSoundChannel;
    std::shared_ptr<SoundChannel> genericCoinsFallingSoundChannel;

    bool freeSpinLoopPlaying = false;

    bool soundMuted() const { return _soundMuted; }
    // Sets the mixer's volume and that of every channel held here, also when the flag does not change.
    void setSoundMuted(bool muted);

    // The reels are timed by these. They fail while no destination's sounds are held.
    Millis getSlotSpinLength() const;
    Millis getSlotStopsLength() const;

private:
    bool _soundMuted = false;
};

} // namespace vevizir::inline service
