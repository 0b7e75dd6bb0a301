#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vevizir::pack {

/// A mistake in a score. Its message starts with the file's name and, where one line is at fault, the line's number.
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a sound is for, which decides how loud it is made.
enum class Loudness { Hover, Button, Effect, Music, Fanfare };

/// One struck key.
struct Note {
    double start = 0;    ///< seconds
    double duration = 0; ///< seconds
    int key = 0;         ///< MIDI key; 60 is middle C
    int velocity = 0;    ///< 1 to 127
    double scoop = 0;    ///< semitones off pitch at the attack
    double glide = 0;    ///< semitones off pitch at the release
    std::string place;   ///< "file:line", for messages
};

/// One General MIDI instrument and what it plays.
struct Track {
    std::string name;
    int bank = 0;
    int program = 0;
    int volume = 100; ///< 0 to 127
    int pan = 0;      ///< -100 (left) to 100 (right)
    int reverb = 50;  ///< 0 to 127
    int vibrato = 0;  ///< 0 to 127
    std::vector<Note> notes;
};

/// A score as read, with every phrase and repeat written out.
struct Score {
    std::string fileName;
    std::string className;
    std::string sourceText; ///< everything that was read, included files too: equal texts bake to equal sounds
    int lengthMs = 0;
    bool loops = false;
    Loudness loudness = Loudness::Effect;
    std::vector<Track> tracks;
};

} // namespace vevizir::pack
