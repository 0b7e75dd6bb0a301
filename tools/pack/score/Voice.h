#pragma once

#include "Melody.h"
#include "Score.h"

namespace vevizir::pack {

/// Turns beats into seconds.
struct Pulse {
    double beatsPerMinute = 120;
    double beatsPerBar = 4;
    double swing = 0.5; ///< the share of a beat that its first half takes

    double secondsAt(double beat) const;
};

/// A player in the band: an instrument, its place in the mix and its way of playing.
class Voice {
public:
    /// Reads "NAME INSTRUMENT [OPTION=VALUE ...]".
    explicit Voice(Words definition);

    void play(const Melody& melody, const Pulse& pulse);

    const Track& track() const { return _track; }

private:
    void setOption(const Word& option);

    Track _track;
    int _transposition = 0;
    double _strumSeconds = 0;
    double _ringSeconds = 0;
};

} // namespace vevizir::pack
