#include "Synthesizer.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace vevizir::pack {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr std::size_t MIDI_CHANNELS = 16;

/// Held while FluidSynth touches what its instances share and leaves unguarded: the global tables it sets up with the
/// first instance, and the samples it loads once for all of them. It counts the users of a sample after letting go of
/// its own lock, so instances that load and drop the same samples at once would free them while others still play.
std::mutex sharing;

enum Controller { VIBRATO = 1, VOLUME = 7, PAN = 10, REVERB = 91 };

constexpr int BEND_RANGE = 24; ///< semitones either way
constexpr int BEND_CENTRE = 8192;
constexpr double BEND_STEP_SECONDS = 0.004;
constexpr double SCOOP_SECONDS = 0.14;

/// Something that happens on one channel at one moment.
struct Message {
    /// In the order in which they apply within one frame.
    enum Kind { Release, Bend, Strike };

    std::size_t frame;
    Kind kind;
    int channel;
    const Note* note;
    double semitones = 0;
};

/// A key that is struck again must be let go first, or the old note's release would end the new one.
double heldFor(const Note& note, const Track& track) {
    double seconds = note.duration;
    for (const Note& other : track.notes) {
        if (other.key == note.key && other.start > note.start) seconds = std::min(seconds, other.start - note.start);
    }
    return seconds;
}

double bendAt(const Note& note, double seconds) {
    const double scoopLeft = std::max(0.0, 1 - seconds / std::min(SCOOP_SECONDS, note.duration / 2));
    return note.scoop * scoopLeft + note.glide * seconds / note.duration;
}

std::vector<Message> messagesOf(const Score& score) {
    std::vector<Message> messages;
    int channel = 0;
    for (const Track& track : score.tracks) {
        for (const Note& note : track.notes) {
            const double held = heldFor(note, track);
            const std::size_t start = framesIn(note.start);
            messages.push_back({start, Message::Bend, channel, &note, note.scoop});
            messages.push_back({start, Message::Strike, channel, &note});
            messages.push_back({std::max(framesIn(note.start + held), start + 1), Message::Release, channel, &note});

            if (note.scoop == 0 && note.glide == 0) continue;
            for (double time = BEND_STEP_SECONDS; time < held; time += BEND_STEP_SECONDS) {
                messages.push_back({framesIn(note.start + time), Message::Bend, channel, &note, bendAt(note, time)});
            }
        }
        ++channel;
    }
    std::ranges::stable_sort(messages, {}, [](const Message& m) { return std::pair(m.frame, m.kind); });
    return messages;
}

/// One FluidSynth instance with the sound font open.
class Synthesizer {
public:
    Synthesizer() {
        {
            const std::scoped_lock lock(sharing);
            _settings.reset(new_fluid_settings());
            configure(_settings.get());
            _synth.reset(new_fluid_synth(_settings.get()));
        }
        fluid_synth_set_interp_method(_synth.get(), -1, FLUID_INTERP_HIGHEST);
        _font = fluid_synth_sfload(_synth.get(), SOUND_FONT, false); // loads a program's samples only once it is chosen
        if (_font == FLUID_FAILED) throw ScoreError(fmt::format("{}: cannot be read (fluid-soundfont-gm)", SOUND_FONT));
    }

    void assign(int channel, const Track& track) {
        fluid_synth_t* synth = _synth.get();
        {
            const std::scoped_lock lock(sharing); // loads the program's samples, lets go of the last one's
            fluid_synth_program_select(synth, channel, _font, track.bank, track.program);
        }
        fluid_synth_pitch_wheel_sens(synth, channel, BEND_RANGE);
        fluid_synth_cc(synth, channel, VOLUME, track.volume);
        fluid_synth_cc(synth, channel, PAN, 64 + track.pan * 63 / 100);
        fluid_synth_cc(synth, channel, REVERB, track.reverb);
        fluid_synth_cc(synth, channel, VIBRATO, track.vibrato);
    }

    void send(const Message& message) {
        if (message.kind == Message::Strike) strike(message.channel, *message.note);
        else if (message.kind == Message::Bend) bend(message.channel, message.semitones);
        else fluid_synth_noteoff(_synth.get(), message.channel, message.note->key);
    }

    /// Lengthens `samples` to this many frames with what is sounding.
    void renderUntil(std::size_t frame, Samples& samples) {
        const std::size_t done = samples.size() / CHANNELS;
        if (frame <= done) return;
        samples.resize(frame * CHANNELS);
        float* out = &samples[done * CHANNELS];
        fluid_synth_write_float(_synth.get(), static_cast<int>(frame - done), out, 0, CHANNELS, out, 1, CHANNELS);
    }

private:
    static void configure(fluid_settings_t* settings) {
        fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1); // a few MB of the font's 140
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.polyphony", 1024);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
        fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
        fluid_settings_setnum(settings, "synth.reverb.level", 0.8);
    }

    void strike(int channel, const Note& note) {
        const int sounding = fluid_synth_get_active_voice_count(_synth.get());
        fluid_synth_noteon(_synth.get(), channel, note.key, note.velocity);
        if (fluid_synth_get_active_voice_count(_synth.get()) == sounding) {
            throw ScoreError(fmt::format("{}: key {} is out of the instrument's range", note.place, note.key));
        }
    }

    void bend(int channel, double semitones) {
        const auto wheel = static_cast<int>(std::lround(BEND_CENTRE * (1 + semitones / BEND_RANGE)));
        fluid_synth_pitch_bend(_synth.get(), channel, std::clamp(wheel, 0, 2 * BEND_CENTRE - 1));
    }

    /// Lets go of the instance's samples too.
    struct DeleteSynth {
        void operator()(fluid_synth_t* synth) const {
            const std::scoped_lock lock(sharing);
            delete_fluid_synth(synth);
        }
    };

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, DeleteSynth> _synth;
    int _font = FLUID_FAILED;
};

} // namespace

Samples synthesize(const Score& score, std::size_t frames) {
    if (score.tracks.size() > MIDI_CHANNELS) {
        throw ScoreError(fmt::format("{}: more than {} voices play", score.fileName, MIDI_CHANNELS));
    }

    Synthesizer synthesizer;
    int channel = 0;
    for (const Track& track : score.tracks) synthesizer.assign(channel++, track);

    Samples samples;
    samples.reserve(frames * CHANNELS);
    for (const Message& message : messagesOf(score)) {
        if (message.frame >= frames) break;
        synthesizer.renderUntil(message.frame, samples);
        synthesizer.send(message);
    }
    synthesizer.renderUntil(frames, samples);
    return samples;
}

} // namespace vevizir::pack
