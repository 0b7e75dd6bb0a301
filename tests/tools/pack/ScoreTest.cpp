/*
 * Reads scores written as text, bakes them to Ogg and measures the decoded sound. Tests of the
 * notation stop at the notes that were read; those of the sound go all the way through baking and
 * decoding, and judge loudness, peaks, pitch and the seam of a loop. The measures themselves are
 * checked against plain sine waves. The last test bakes on many threads at once and compares the
 * bytes.
 */
#include "score/Audio.h"
#include "score/BakeScore.h"

#include <fluidsynth.h>
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <numbers>

namespace vevizir::pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ScoreTest : public testing::Test {
protected:
    ScoreTest() {
        std::string pattern = testing::TempDir() + "scoreXXXXXX";
        // Replaces the X's in the pattern itself and returns a pointer into it, which the path
        // copies before the pattern goes.
        _folder = mkdtemp(pattern.data());
    }
    ~ScoreTest() override { std::filesystem::remove_all(_folder); }

    void write(const std::string& name, const std::string& text) { std::ofstream(_folder / name) << text; }

    Score read(const std::string& text) {
        write("Tune.score", text);
        // Files that the score includes are looked for beside it.
        return readScore(_folder / "Tune.score", [&](const std::string& name, const auto&) { return _folder / name; });
    }

    Samples hear(const std::string& text) { return decodeOgg(bakeScore(read(text)).ogg); }

private:
    std::filesystem::path _folder;
};

Samples excerpt(const Samples& samples, double fromSeconds, double toSeconds) {
    // Samples of the channels alternate, so a time is turned into frames first and then into
    // samples; the range thus starts and ends on a whole frame. The end must not lie past the
    // sound's.
    return {samples.data() + framesIn(fromSeconds) * CHANNELS, samples.data() + framesIn(toSeconds) * CHANNELS};
}

Samples sine(double hertz, double seconds) {
    Samples samples;
    for (std::size_t frame = 0; frame < framesIn(seconds); ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / SAMPLE_RATE;
        // The same value in every channel. A peak of 0.1 is 20 * log10(0.1) = -20 dB of full
        // scale.
        samples.insert(samples.end(), CHANNELS, static_cast<float>(0.1 * std::sin(phase)));
    }
    return samples;
}

/// Of a pure tone, by its rising zero crossings.
double hertzOf(const Samples& samples) {
    double crossings = 0;
    // Steps by whole frames, so that it compares the first channel with itself.
    for (std::size_t i = CHANNELS; i < samples.size(); i += CHANNELS) {
        if (samples[i - CHANNELS] < 0 && samples[i] >= 0) ++crossings;
    }
    // Crossings divided by seconds. They are whole, so a short excerpt gives a coarse answer: over
    // 0.2 s it moves in steps of 5 Hz.
    return crossings * SAMPLE_RATE * CHANNELS / static_cast<double>(samples.size());
}

TEST_F(ScoreTest, WritesOutPhrasesRepeatsChordsRollsAndSwing) {
    // At tempo 60 a beat lasts a second, and two bars of four beats make 8000 ms. Swing puts the
    // second half of a beat at 0.75, and ^12 lifts c4 from key 60 to 72. The rest takes the beat
    // from 2 to 3, and g4, two beats long, is struck again after one. The last bar may stay
    // unfilled.
    const Score score = read("tempo 60\nswing 0.75\nlength 2 bars\nvoice a piano\nvoice idle flute\n"
                             "phrase pair = c4:1/2 f#4 # a comment\n"
                             "a: ($pair^12)*2 - bb3+d4\n"
                             " | g4:2%1\n");

    EXPECT_EQ(score.className, "Tune");
    EXPECT_EQ(score.lengthMs, 8000);
    // The voice that plays nothing gets no track.
    ASSERT_EQ(score.tracks.size(), 1U);
    std::vector<std::pair<double, int>> played;
    for (const Note& note : score.tracks[0].notes) played.emplace_back(note.start, note.key);
    EXPECT_EQ(played, (decltype(played){{0, 72}, {0.75, 78}, {1, 72}, {1.75, 78}, {3, 58}, {3, 62}, {4, 67}, {5, 67}}));
}

TEST_F(ScoreTest, PerformsOneCueOfAnIncludedFileAndNoticesItsChanges) {
    const std::string tune = "prefix game.\nlength 500 ms\ninclude band.score\nperform win\n";
    write("band.score", "voice a piano\ncue win\na: e4\nend\ncue lose\na: c2\nend\n");
    const Score score = read(tune);

    EXPECT_EQ(score.className, "game.Tune");
    ASSERT_EQ(score.tracks.at(0).notes.size(), 1U);
    EXPECT_EQ(score.tracks[0].notes[0].key, 64);

    write("band.score", "voice a piano\ncue win\na: f4\nend\n");
    // Tune.score is the same both times, so the difference can come only from the text of the
    // included file.
    EXPECT_NE(read(tune).sourceText, score.sourceText);
}

TEST_F(ScoreTest, RefusesMistakesAndSaysWhere) {
    // Two lines are put before each case, so its first line is the score's third. With no tempo
    // given a beat lasts 500 ms: five beats make 2500 ms, too long for the bar of 2000. Three make
    // 1500, which a loop refuses because its lines must fill it. Silence is a fault of the whole
    // sound, so that message names no line.
    const std::pair<std::string, std::string> cases[] = {
        {"a: h4", ":3: 'h4': not a note"},
        {"a: c4:1/0", ":3: 'c4:1/0': expected a number"},
        {"a: c4 c4 c4\n| c4", ":4: '|': the bar is 1 beats too short"},
        {"a: (c4", ":3: '(': this bracket is never closed"},
        {"a: c4:5", ":3: 'a:': the line lasts 2500 ms"},
        {"loop\na: c4:3", ":4: 'a:': the line lasts 1500 ms"},
        {"b: c4", ":3: 'b:': no such voice"},
        {"voice b kazoo", ":3: 'kazoo': no such instrument"},
        {"phrase p = $p\na: $p", ":3: '$p': the phrase contains itself"},
        {"cue c\nperform c\nend\nperform c", ":4: 'perform': the file or cue contains itself"},
        {"include gone.score", ":3: 'gone.score': no such file"},
        {"voice b kit\nb: c8", ":4: key 108 is out of the instrument's range"},
        {"a: - -", ": the sound is silent"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { hear("length 1 bars\nvoice a piano\n" + mistake.first); },
                    ThrowsMessage<ScoreError>(HasSubstr("Tune.score" + mistake.second)));
    }
}

TEST_F(ScoreTest, MeasuresMatchKnownSignals) {
    EXPECT_NEAR(loudnessOf(sine(997, 1), 1), -20, 0.1); // the standard's calibration tone
    EXPECT_FALSE(clicksAtSeam(sine(100, 1)));
    // After 100.25 cycles the wave stops at its crest and would jump back to zero; 100 whole
    // cycles end where they began.
    EXPECT_TRUE(clicksAtSeam(sine(100.25, 1)));
}

TEST_F(ScoreTest, OneShotHasItsExactLengthAndLoudnessAndEndsInSilence) {
    // Soft and loud playing must come out equally loud, since the score's loudness setting decides
    // the level.
    for (const std::string strength : {"pp", "ff"}) {
        const Samples heard = hear("loudness fanfare\nlength 1000 ms\nvoice a church_organ\na: " + strength + " c4:2");

        // Exactly one second: encoding and decoding may add no samples.
        ASSERT_EQ(heard.size(), SAMPLE_RATE * CHANNELS);
        EXPECT_NEAR(loudnessOf(heard, 0.4), -17, 0.5);
        EXPECT_LT(peakOf(excerpt(heard, 0.998, 1)), 0.002);
    }
}

TEST_F(ScoreTest, SharpSoundStaysBelowItsLoudnessRatherThanClip) {
    // A sound this short and sharp would need too high a peak to reach the loudness asked for, so
    // the limit on the peak wins.
    EXPECT_LT(peakOf(hear("loudness fanfare\nlength 500 ms\nvoice a kit reverb=0\na: ff claves")), 0.75);
}

TEST_F(ScoreTest, LoopCarriesItsLastNoteOverTheSeam) {
    const Samples heard = hear("loop\nlength 1 bars\nvoice a flute ring=1000\na: -:3 c5:1");

    // The line starts with a rest of three beats, 1500 ms, so what sounds in the first 0.1 s can
    // only be the end of c5, carried round.
    EXPECT_GT(peakOf(excerpt(heard, 0, 0.1)), peakOf(heard) / 2);
    EXPECT_FALSE(clicksAtSeam(heard));
}

TEST_F(ScoreTest, GlideBendsItsOwnNoteOnly) {
    const Samples heard = hear("tempo 60\nlength 3000 ms\nvoice a sine reverb=0\na: a4>12 a4:2");

    // Near the middle of the one-second note the glide is about 6 of its 12 semitones up: 440 *
    // 2^(6/12) = 622 Hz.
    EXPECT_NEAR(hertzOf(excerpt(heard, 0.375, 0.575)), 440 * std::numbers::sqrt2, 15);
    // The second note starts at 1 s and must be back at its written pitch.
    EXPECT_NEAR(hertzOf(excerpt(heard, 1.5, 2)), 440, 5);
}

/// Counts what FluidSynth reports as errors while it lives.
class FluidSynthErrors {
public:
    // The log function is one for the whole process, so the earlier one is kept and put back at
    // the end. FluidSynth holds the counter's address meanwhile, which is why this object cannot
    // be copied.
    FluidSynthErrors() : _previous(fluid_set_log_function(FLUID_ERR, count, &_count)) {}
    ~FluidSynthErrors() { fluid_set_log_function(FLUID_ERR, _previous, nullptr); }
    FluidSynthErrors(const FluidSynthErrors&) = delete;
    FluidSynthErrors& operator=(const FluidSynthErrors&) = delete;

    int count() const { return _count; }

private:
    static void count(int, const char*, void* counter) { ++*static_cast<std::atomic<int>*>(counter); }

    // Atomic because the bakers' threads may report at the same time. It stands before the earlier
    // function so that it is already 0 when FluidSynth is given its address.
    std::atomic<int> _count = 0;
    fluid_log_function_t _previous;
};

TEST_F(ScoreTest, BakesTheSameBytesOnEveryThread) {
    // Short, so that the bakers keep loading the sound font's samples and letting them go, all at once.
    const Score score = read("tempo 240\nlength 250 ms\nvoice a harp vibrato=60\nvoice b kit\na: c4~-2\nb: kick");
    const std::string first = bakeScore(score).ogg;

    // FluidSynth reports a sample freed too soon once its last user lets go of it; till then, that user plays it.
    const FluidSynthErrors errors;
    // Declared after the error counter: these futures wait for their threads when they are
    // destroyed, so the counter outlives the bakers even if the test is left early.
    std::vector<std::future<int>> bakers;
    for (int i = 0; i < 16; ++i) {
        bakers.push_back(std::async(std::launch::async, [&] {
            int same = 0;
            for (int bake = 0; bake < 20; ++bake) same += bakeScore(score).ogg == first ? 1 : 0;
            return same;
        }));
    }
    // Waits for each baker, so that the errors are counted after all 320 bakes have ended.
    for (auto& baker : bakers) EXPECT_EQ(baker.get(), 20);
    EXPECT_EQ(errors.count(), 0);
}

} // namespace
} // namespace vevizir::pack
