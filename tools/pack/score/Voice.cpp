/*
 * Turns a melody counted in beats into timed notes on a voice's track. The constructor picks the
 * instrument and reads the options; each call of play() then appends notes, using the pulse it is
 * given for every time.
 */
#include "Voice.h"

#include "GeneralMidi.h"

#include <algorithm>
#include <cmath>

namespace vevizir::pack {
namespace {

/// The share of its written length for which a note is held.
constexpr double PLAIN_HOLD = 0.95;
constexpr double STACCATO_HOLD = 0.45;

/// Notes between the beats are played this much softer, which keeps runs from sounding mechanical.
constexpr int OFFBEAT_SOFTENING = 6;

constexpr int MIDI_MAX = 127;

} // namespace

double Pulse::secondsAt(double beat) const {
    const double whole = std::floor(beat);
    const double halves = 2 * (beat - whole);
    // Stretches the first half of the beat and squeezes the second, leaving whole beats in place.
    // At 120 beats a minute with a swing of 0.6, beat 2.5 moves to 2.6 and falls at 1.3 s.
    const double swung = halves < 1 ? std::lerp(0.0, swing, halves) : std::lerp(swing, 1.0, halves - 1);
    return (whole + swung) * 60 / beatsPerMinute;
}

Voice::Voice(Words definition) {
    const auto patch = findInstrument(definition[1].text);
    if (!patch) definition[1].fail("no such instrument");

    _track = {.name = definition[0].text, .bank = patch->bank, .program = patch->program};
    for (const Word& option : definition.subspan(2)) setOption(option);
}

void Voice::setOption(const Word& option) {
    const auto equals = option.text.find('=');
    const std::string name = option.text.substr(0, equals);
    const auto value = [&](int lowest, int highest) {
        // Fractions are cut off towards zero. Without an equals sign, `equals + 1` wraps to 0, the
        // option's own name is read as the number, and that fails.
        return static_cast<int>(option.number(option.text.substr(equals + 1), lowest, highest));
    };

    if (name == "volume") _track.volume = value(0, MIDI_MAX);
    else if (name == "pan") _track.pan = value(-100, 100);
    else if (name == "reverb") _track.reverb = value(0, MIDI_MAX);
    else if (name == "vibrato") _track.vibrato = value(0, MIDI_MAX);
    else if (name == "transpose") _transposition = value(-48, 48);
    else if (name == "strum") _strumSeconds = value(0, 200) / 1000.0;
    else if (name == "ring") _ringSeconds = value(0, 2000) / 1000.0;
    else option.fail("no such option");
}

void Voice::play(const Melody& melody, const Pulse& pulse) {
    for (const Stroke& stroke : melody.strokes) {
        const double start = pulse.secondsAt(stroke.beat);
        // The difference of two swung times, so an offbeat note gets its shortened half.
        const double written = pulse.secondsAt(stroke.beat + stroke.beats) - start;
        // Measures the distance to the nearest beat, with room for rounding in sums of fractions:
        // 2.999 counts as on the beat.
        const bool offbeat = std::abs(std::remainder(stroke.beat, 1)) > 0.01;

        Note note{
            .start = start,
            .duration = stroke.staccato ? written * STACCATO_HOLD : std::max(written * PLAIN_HOLD, _ringSeconds),
            .velocity = std::clamp(stroke.velocity - (offbeat ? OFFBEAT_SOFTENING : 0), 1, MIDI_MAX),
            .scoop = stroke.scoop,
            .glide = stroke.glide,
            .place = stroke.word->place,
        };
        for (const int key : stroke.keys) {
            note.key = key + _transposition;
            _track.notes.push_back(note);
            // With a strum of 20 ms, three keys start at 0, 20 and 40 ms; each keeps the full
            // duration, so they also end one after another.
            note.start += _strumSeconds;
        }
    }
}

} // namespace vevizir::pack
