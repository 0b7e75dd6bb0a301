/*
 * Translates the names used in scores into numbers for the sound font. Most names are found by
 * their position in a word list, so the order of the lists is itself the data: a word added or
 * removed in the middle shifts the number of each one after it. Pitches are computed instead, and
 * an unknown name gives nothing, which leaves the error message to the caller.
 */
#include "GeneralMidi.h"

#include <map>
#include <sstream>
#include <string>

namespace vevizir::pack {
namespace {

/// Programs 0 to 127, a family of eight a line.
constexpr const char* INSTRUMENTS = R"(
    piano bright_piano electric_grand honky_tonk electric_piano fm_piano harpsichord clavinet
    celesta glockenspiel music_box vibraphone marimba xylophone tubular_bells dulcimer
    drawbar_organ percussive_organ rock_organ church_organ reed_organ accordion harmonica bandoneon
    nylon_guitar steel_guitar jazz_guitar clean_guitar muted_guitar overdriven_guitar distorted_guitar guitar_harmonics
    upright_bass fingered_bass picked_bass fretless_bass slap_bass pop_bass synth_bass synth_bass_2
    violin viola cello contrabass tremolo_strings pizzicato harp timpani
    strings slow_strings synth_strings synth_strings_2 choir voices synth_voice orchestra_hit
    trumpet trombone tuba muted_trumpet french_horn brass synth_brass synth_brass_2
    soprano_sax alto_sax tenor_sax baritone_sax oboe english_horn bassoon clarinet
    piccolo flute recorder pan_flute bottle shakuhachi whistle ocarina
    square_lead saw_lead calliope chiff_lead charang voice_lead fifths_lead bass_lead
    fantasia warm_pad polysynth space_voice bowed_glass metal_pad halo_pad sweep_pad
    rain soundtrack crystal atmosphere brightness goblins echoes star_theme
    sitar banjo shamisen koto kalimba bagpipe fiddle shanai
    tinkle_bell agogo steel_drums woodblock taiko melodic_tom synth_drum reverse_cymbal
    fret_noise breath seashore bird telephone helicopter applause gunshot)";

/// The keys of a drum kit, from FIRST_DRUM_KEY up.
constexpr const char* DRUMS = R"(
    low_kick kick rim snare clap tight_snare floor_tom hat high_floor_tom pedal_hat low_tom open_hat mid_tom
    high_mid_tom crash high_tom ride china ride_bell tambourine splash cowbell crash_2 vibraslap ride_2
    high_bongo low_bongo muted_conga high_conga low_conga high_timbale low_timbale high_agogo low_agogo cabasa maracas
    short_whistle long_whistle short_guiro long_guiro claves high_block low_block muted_cuica open_cuica
    muted_triangle triangle shaker jingle_bell bell_tree castanets muted_surdo surdo)";
// "kick" is the second word of the list, at position 1, so its key is 36.
constexpr int FIRST_DRUM_KEY = 35;

// Reuses the program numbers of bank 0 for related instruments: the musette has number 21 here, as
// the accordion has there.
constexpr int VARIATION_BANK = 8;
constexpr int KIT_BANK = 128;

// The keys are views of string literals, which live as long as the program.
const std::map<std::string_view, Patch> OTHER_PATCHES = {
    {"musette", {VARIATION_BANK, 21}},
    {"ukulele", {VARIATION_BANK, 24}},
    {"lap_steel", {VARIATION_BANK, 26}},
    {"sine", {VARIATION_BANK, 80}},
    {"kit", {KIT_BANK, 0}},
    {"jazz_kit", {KIT_BANK, 32}},
    {"brush_kit", {KIT_BANK, 40}},
};

// Counts from 0, across line breaks: "trumpet" opens the eighth line of eight, so it gets 56. An
// empty name matches nothing, since the stream yields no empty words.
std::optional<int> positionOf(std::string_view name, const char* list) {
    std::istringstream words(list);
    int position = 0;
    for (std::string word; words >> word; ++position) {
        if (word == name) return position;
    }
    return std::nullopt;
}

std::optional<int> findPitch(std::string_view name) {
    // The length is tested first, as front() and back() need a name that isn't empty. The last
    // character is the octave.
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8') return std::nullopt;

    // A letter's index is its distance from c in semitones, with blanks for the black keys: f is
    // at 5, b at 11.
    constexpr std::string_view SEMITONES = "c d ef g a b";
    const auto semitone = SEMITONES.find(name.front());
    if (semitone == std::string_view::npos) return std::nullopt;

    const int octave = name.back() - '0';
    // "c4" is 12 * 5 + 0 = 60, "f#5" is 72 + 5 + 1 = 78 and "bb2" is 36 + 11 - 1 = 46. The results
    // run from 11 for "cb0" to 120 for "b#8", within the MIDI range.
    const int natural = 12 * (octave + 1) + static_cast<int>(semitone);
    if (name.size() == 2) return natural;
    if (name[1] == '#') return natural + 1;
    if (name[1] == 'b') return natural - 1;
    return std::nullopt;
}

} // namespace

std::optional<Patch> findInstrument(std::string_view name) {
    if (const auto program = positionOf(name, INSTRUMENTS)) return Patch{0, *program};
    if (const auto other = OTHER_PATCHES.find(name); other != OTHER_PATCHES.end()) return other->second;
    return std::nullopt;
}

std::optional<int> findKey(std::string_view name) {
    // No drum is mistaken for a pitch: those that end in a digit, such as "ride_2", are too long.
    // Both kinds share one range of keys, so "c2" and "kick" are both 36.
    if (const auto pitch = findPitch(name)) return pitch;
    if (const auto drum = positionOf(name, DRUMS)) return FIRST_DRUM_KEY + *drum;
    return std::nullopt;
}

} // namespace vevizir::pack
