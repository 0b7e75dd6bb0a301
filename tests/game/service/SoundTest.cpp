/*
 * Checks how sound requests turn into mixer channels, by comparing the list of channel volumes
 * after each group of requests. The fixture logs in and silences the mixer first, so the channels
 * counted are those the test started.
 */
#include "game/service/ServiceTest.h"

namespace vevizir {
namespace {

using namespace testing;

class Sounds : public ServiceTest {
protected:
    Sounds() {
        logIn();
        game().mixer.stopAll();
        auto& sounds = model<SoundModel>();
        // No destination is opened here, so its sounds would be empty; a sound that is already
        // loaded stands in for the three used below.
        sounds.slotBackgroundLoop = sounds.slotFreeSpinLoop = sounds.slotReel1Stop = sounds.genericWelcome;
    }

    void request(const EventType& type) { context().moduleBus.send(type); }
    std::vector<double> volumes() {
        std::vector<double> heardVolumes;
        for (const auto& channel : game().mixer.channels()) heardVolumes.push_back(channel->volume());
        return heardVolumes;
    }
};

TEST_F(Sounds, WhileMutedOnlyTrackedSoundsStartAndTheyAreHeardOnUnmuting) {
    request(SoundEvent::MUTE);
    request(SoundEvent::BUTTON_CLICKED);
    request(SoundEvent::COINS_FALLING);
    model<ISoundService>().playSlotBackgroundLoop();
    request(SoundEvent::SLOT_PLAY_REEL_1_STOP);
    EXPECT_EQ(game().mixer.volume(), 0);
    // Four sounds were requested but two channels exist: the others were dropped, not started
    // silently.
    EXPECT_THAT(volumes(), ElementsAre(0, 0));

    request(SoundEvent::TOGGLE_MUTE);
    request(SoundEvent::SLOT_PLAY_REEL_1_STOP);
    request(SoundEvent::BUTTON_CLICKED);
    EXPECT_EQ(game().mixer.volume(), 1);
    // The two silent channels come up at 0.5 and 0.6, and the two sounds dropped before now add
    // their own.
    EXPECT_THAT(volumes(), ElementsAre(0.5, 0.6, 0.8, 1));
}

TEST_F(Sounds, TheFreeSpinLoopPlaysOnceAtATime) {
    for (int series = 0; series < 2; ++series) {
        request(SoundEvent::SLOT_PLAY_FREE_SPIN_LOOP);
        request(SoundEvent::SLOT_PLAY_FREE_SPIN_LOOP);
        request(SoundEvent::SLOT_PLAY_WIN); // which no destination has supplied
        // The second series proves that stopping the loop lets it start again.
        EXPECT_THAT(volumes(), ElementsAre(0.85));
        request(SoundEvent::SLOT_STOP_FREE_SPIN_LOOP);
        EXPECT_THAT(volumes(), IsEmpty());
    }
}

} // namespace
} // namespace vevizir
