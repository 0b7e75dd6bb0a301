#include "engine/audio/Mixer.h"
#include "engine/core/Loop.h"
#include "support/PeakMemory.h"
#include "support/TemporaryFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gmock/gmock.h>
#include <sndfile.hh>
#include <span>

namespace vevizir {
namespace {

constexpr int RATE = 44100;

// Mono, in Ogg Vorbis; `samples` repeated `times`.
std::shared_ptr<const std::string> asOgg(const std::vector<float>& samples, int times = 1, int rate = RATE) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "sound.ogg";
    {
        SndfileHandle out(file, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, rate);
        for (int time = 0; time < times; ++time) out.write(samples.data(), std::ssize(samples));
    }
    std::ifstream in(file, std::ios::binary);
    return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One second of a tone that peaks at 0.4.
std::shared_ptr<const std::string> toneAsOgg() {
    std::vector<float> samples(RATE);
    for (int i = 0; i < RATE; ++i) samples[i] = 0.4f * std::sin(i * 2 * M_PI * 441 / RATE);
    return asOgg(samples);
}

// The same, as though recorded at `rate`: the first page, which says the rate, with its checksum made anew.
std::shared_ptr<const std::string> withRate(std::string ogg, std::uint32_t rate) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(ogg[at]); };
    const auto put = [&](std::size_t at, std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) ogg[at++] = static_cast<char>(value >> shift);
    };
    const std::size_t header = 27 + byte(26); // with its table of segments, whose lengths make the body
    std::size_t end = header;
    for (std::size_t segment = 27; segment < header; ++segment) end += byte(segment);
    put(header + 12, rate); // after the packet's type, "vorbis", the version and the channels
    put(22, 0);
    std::uint32_t checksum = 0; // CRC-32 of the page, most significant bit first, from 0
    for (std::size_t at = 0; at < end; ++at) {
        checksum ^= std::uint32_t{byte(at)} << 24;
        for (int bit = 0; bit < 8; ++bit)
            checksum = checksum & 0x8000'0000 ? checksum << 1 ^ 0x04c1'1db7 : checksum << 1;
    }
    put(22, checksum);
    return std::make_shared<const std::string>(std::move(ogg));
}

// The loudest sample, from 0 to 1, that reaches the device during a few buffers.
double peakHeard() {
    struct Meter {
        std::atomic<int> buffers = 0;
        int peak = 0;
    } meter;
    Mix_SetPostMix(
        [](void* data, Uint8* bytes, int size) {
            Meter& meter = *static_cast<Meter*>(data);
            const std::span samples(reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16));
            if (++meter.buffers > 1) meter.peak = std::max<int>(meter.peak, std::ranges::max(samples));
        },
        &meter);
    while (meter.buffers < 3) SDL_Delay(1);
    Mix_SetPostMix(nullptr, nullptr);
    return meter.peak / 32767.0;
}

struct MixerTest : testing::Test {
    Loop loop;
};

TEST_F(MixerTest, WithoutADeviceChannelsStillLastExactlyTheirLength) {
    SDL_setenv("SDL_AUDIODRIVER", "none such", 1);
    Mixer mixer(Mixer::Output::device);
    EXPECT_FALSE(mixer.audible());

    auto sound = std::make_shared<Sound>("Spin", nullptr, 100.5ms);
    const std::weak_ptr<Sound> memory = sound;
    const auto once = mixer.play(sound);
    const auto thrice = mixer.play(std::move(sound), 0.5, 3);
    loop.advanceTo(100.4ms);
    EXPECT_TRUE(once->playing());
    loop.advanceTo(301.4ms);
    EXPECT_THAT(mixer.channels(), testing::ElementsAre(thrice));
    loop.advanceTo(301.5ms);
    EXPECT_FALSE(thrice->playing());
    EXPECT_TRUE(memory.expired());
}

TEST_F(MixerTest, StoppingASoundStopsAllItsChannelsAndNoOther) {
    Mixer mixer(Mixer::Output::silent);
    loop.journal.recording = true;
    const auto music = std::make_shared<Sound>("Music", nullptr, 1s);
    const auto first = mixer.play(music, 0.5, 9999);
    mixer.play(music);
    const auto click = mixer.play(std::make_shared<Sound>("Click", nullptr, 1s));

    music->stop();
    first->stop();
    EXPECT_THAT(mixer.channels(), testing::ElementsAre(click));
    ASSERT_EQ(loop.journal.entries.size(), 5u);
    EXPECT_EQ(loop.journal.entries.front().text, "play Music volume 0.5 looped");
    EXPECT_EQ(loop.journal.entries.back().text, "stop Music");
}

TEST_F(MixerTest, TheDeviceHearsEachChannelAtItsVolumeTimesTheMixers) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto tone = std::make_shared<Sound>("Tone", toneAsOgg(), 1s);
    Mixer mixer(Mixer::Output::device);
    ASSERT_TRUE(mixer.audible());
    constexpr double TOLERANCE = 0.04;

    const auto ended = mixer.play(tone);
    ended->stop();
    const auto channel = mixer.play(tone, 0.5, 9999);
    ended->setVolume(0); // it had the voice that `channel` has now
    EXPECT_NEAR(peakHeard(), 0.2, TOLERANCE);
    channel->setVolume(1);
    EXPECT_NEAR(peakHeard(), 0.4, TOLERANCE);
    mixer.setVolume(0);
    EXPECT_EQ(peakHeard(), 0);

    mixer.setVolume(1);
    mixer.stopAll();
    EXPECT_TRUE(
        mixer.play(std::make_shared<Sound>("Damaged", std::make_shared<const std::string>("OggS and no more"), 1s))
            ->playing());
    EXPECT_EQ(peakHeard(), 0);
}

TEST_F(MixerTest, ASoundFarLongerThanItSaysIsRefusedUndecodedOnceAndStaysSilent) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Ten minutes of silence: a few kilobytes, and a hundred megabytes once decoded for the device.
    constexpr int LOW_RATE = 8000;
    const auto silence = asOgg(std::vector<float>(LOW_RATE), 600, LOW_RATE);
    Mixer mixer(Mixer::Output::device);
    ASSERT_TRUE(mixer.audible());
    int damaged = 0;
    const auto sound = std::make_shared<Sound>("Loop", silence, 1s, [&] { ++damaged; });

    const PeakMemory memory;
    EXPECT_TRUE(mixer.play(sound, 1, 9999)->playing());
    EXPECT_LT(memory.rise(), 20u << 20);
    mixer.play(sound);
    EXPECT_EQ(damaged, 1);
    EXPECT_EQ(peakHeard(), 0);

    // Within what an encoder may add to its length, a sound is heard.
    int honestDamaged = 0;
    mixer.play(std::make_shared<Sound>("Tone", toneAsOgg(), 900ms, [&] { ++honestDamaged; }));
    EXPECT_GT(peakHeard(), 0.3);
    EXPECT_EQ(honestDamaged, 0);
}

TEST_F(MixerTest, TheSoundsDecodedAtOnceKeepToTheBudgetAndOneBeyondItStaysSilentWithOneWarningUntilRoomIsFree) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto tone = toneAsOgg();
    // Room for two seconds of sound decoded, and not for three.
    Mixer mixer(Mixer::Output::device, 600'000);
    ASSERT_TRUE(mixer.audible());
    int damaged = 0;
    const auto sound = [&](const char* name) { return std::make_shared<Sound>(name, tone, 1s, [&] { ++damaged; }); };

    auto first = sound("First");
    const auto second = sound("Second");
    for (const auto& held : {first, second}) {
        const auto channel = mixer.play(held);
        EXPECT_GT(peakHeard(), 0.3);
        channel->stop();
    }
    const auto third = sound("Third");
    testing::internal::CaptureStderr();
    mixer.play(third);
    mixer.play(third);
    EXPECT_EQ(peakHeard(), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("Third"));
    EXPECT_EQ(log.find("Third"), log.rfind("Third"));
    EXPECT_EQ(damaged, 0) << "a sound beyond the budget is no damage to its package";

    // A sound let go gives its room back, which the sound refused takes at its next play.
    mixer.stopAll();
    first.reset();
    mixer.play(third);
    EXPECT_GT(peakHeard(), 0.3);
    mixer.stopAll();
    mixer.play(sound("Fourth"));
    EXPECT_EQ(peakHeard(), 0);
}

TEST_F(MixerTest, ASoundAtARateThatTheDeviceCannotConvertIsRefusedOnceAndStaysSilent) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string tone = *toneAsOgg();
    // Room for the longest sound that a package may have, so that its length is no reason to refuse it.
    Mixer mixer(Mixer::Output::device, 128 << 20);
    ASSERT_TRUE(mixer.audible());
    struct Case {
        std::uint32_t rate;
        Millis length;
    };
    for (const auto [rate, length] : {Case{1, 1s}, Case{8'000'000, 9min}, Case{4'000'000'000, 1s}}) {
        SCOPED_TRACE(rate);
        int damaged = 0;
        const auto sound = std::make_shared<Sound>("Tone", withRate(tone, rate), length, [&] { ++damaged; });
        const PeakMemory memory;
        mixer.play(sound, 1, 9999);
        mixer.play(sound);
        EXPECT_LT(memory.rise(), 20u << 20);
        EXPECT_EQ(damaged, 1);
        EXPECT_EQ(peakHeard(), 0);
        mixer.stopAll();
    }
    mixer.play(std::make_shared<Sound>("Tone", withRate(tone, RATE), 1s));
    EXPECT_GT(peakHeard(), 0.3) << "rewritten at its own rate, it is heard";
}

} // namespace
} // namespace vevizir
