#pragma once

#include "ScoreText.h"

#include <map>

namespace vevizir::pack {

/// A note or chord as written, timed in beats.
struct Stroke {
    const Word* word = nullptr;
    double beat = 0;
    double beats = 0;
    std::vector<int> keys;
    int velocity = 0;
    bool staccato = false;
    double scoop = 0; ///< semitones
    double glide = 0; ///< semitones
};

/// A line of music with its phrases, repeats and rolls written out.
struct Melody {
    std::vector<Stroke> strokes;
    double beats = 0; ///< its length, closing rests included
};

using Phrases = std::map<std::string, Statement>;

/// Reads the notes of one line, checking its bar lines. The result points into `words` and `phrases`.
Melody readMelody(Words words, const Phrases& phrases, double beatsPerBar);

} // namespace vevizir::pack
