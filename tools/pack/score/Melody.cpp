/*
 * Expands a written line of music into a flat list of timed strokes. Each word is split into a
 * head and its marks, and the head decides whether it is a bar line, a bracket, a phrase, a
 * dynamic or a note. Groups and phrases are read by recursion with their own copy of the manner,
 * while all levels append to one melody, whose length so far is the time at which the next note
 * starts.
 */
#include "Melody.h"

#include "GeneralMidi.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vevizir::pack {
namespace {

constexpr std::string_view MARKS = ":*^~>%!?'";
constexpr double SHORTEST_BEATS = 1.0 / 64;
constexpr double LONGEST_BEATS = 64;
// Lengths such as thirds of a beat don't add up exactly, so beats are compared with this much
// slack.
constexpr double BEAT_TOLERANCE = 1e-6;
constexpr int ACCENT = 18;
constexpr int GHOST = -26;
// A phrase may name other phrases, and so itself; this limit ends such a recursion.
constexpr int DEEPEST_NESTING = 16;

const std::map<std::string, int> DYNAMICS = {{"pp", 44}, {"p", 58}, {"mp", 72}, {"mf", 86}, {"f", 100}, {"ff", 114}};

/// A word taken apart: "c5:2~-1!" has the head "c5" and the marks ':', '~' and '!'.
class MarkedWord {
public:
    explicit MarkedWord(const Word& source) : word(source) {
        auto start = word.text.find_first_of(MARKS);
        head = word.text.substr(0, start);
        while (start != std::string::npos) {
            const auto next = word.text.find_first_of(MARKS, start + 1);
            // At the last mark `next` is npos, and substr cuts the huge count down to the rest of
            // the word. If a mark occurs twice, the later one wins.
            _marks[word.text[start]] = word.text.substr(start + 1, next - start - 1);
            start = next;
        }
    }

    bool has(char mark) const { return _marks.contains(mark); }
    double beats(char mark, double otherwise) const { return value(mark, otherwise, SHORTEST_BEATS, LONGEST_BEATS); }
    double semitones(char mark) const { return value(mark, 0, -24, 24); }
    int repeats() const { return static_cast<int>(value('*', 1, 1, 256)); }

    const Word& word;
    std::string head;

private:
    double value(char mark, double otherwise, double lowest, double highest) const {
        return has(mark) ? word.number(_marks.at(mark), lowest, highest) : otherwise;
    }

    std::map<char, std::string> _marks;
};

/// What carries over from note to note. A group or phrase starts with a copy, so its changes end with it.
struct Manner {
    double beats = 1;
    int velocity = DYNAMICS.at("mf");
    int transposition = 0;
    int depth = 0;
};

std::size_t findClosingBracket(Words words, std::size_t opening) {
    int open = 0;
    for (std::size_t i = opening; i < words.size(); ++i) {
        if (words[i].text == "(") ++open;
        // Only the first character is compared, because the closing bracket carries the marks of
        // its group, as in ")*2".
        if (words[i].text.front() == ')' && --open == 0) return i;
    }
    words[opening].fail("this bracket is never closed");
}

std::vector<int> readKeys(const MarkedWord& chord, int transposition) {
    std::vector<int> keys;
    // "c4+e4+g4" gives 60, 64 and 67 before transposition. The loop also runs when `start` equals
    // the size, so an empty head or a trailing '+' yields an empty name and is refused.
    for (std::size_t start = 0; start <= chord.head.size();) {
        const auto end = std::min(chord.head.find('+', start), chord.head.size());
        const auto key = findKey(chord.head.substr(start, end - start));
        if (!key) chord.word.fail("not a note, a drum or a dynamic");
        keys.push_back(*key + transposition);
        start = end + 1;
    }
    return keys;
}

/// Walks through the words of a line and gathers its strokes.
class MelodyReader {
public:
    MelodyReader(const Phrases& phrases, double beatsPerBar) : _phrases(phrases), _beatsPerBar(beatsPerBar) {}

    void read(Words words, Manner manner) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const MarkedWord item(words[i]);
            if (item.head == "|") {
                checkBarLine(item.word);
            } else if (item.head == "(") {
                const auto closing = findClosingBracket(words, i);
                readGroup(words.subspan(i + 1, closing - i - 1), MarkedWord(words[closing]), manner);
                // Goes on after the bracket, since readGroup has dealt with the words inside.
                i = closing;
            } else if (item.head.starts_with('$')) {
                readGroup(findPhrase(item), item, manner);
            } else if (DYNAMICS.contains(item.head)) {
                manner.velocity = DYNAMICS.at(item.head);
            } else {
                // The length stays for the notes that follow: in "c4:2 d4" both last two beats.
                // Rests set it too.
                manner.beats = item.beats(':', manner.beats);
                for (int pass = 0; pass < item.repeats(); ++pass) addNote(item, manner);
            }
        }
    }

    Melody melody;

private:
    void checkBarLine(const Word& barLine) const {
        // Measured from the start of the line, also within a phrase, to the nearest bar. With four
        // beats a bar, 9 beats give 1, too long, and 7 give -1, too short.
        const double excess = std::remainder(melody.beats, _beatsPerBar);
        if (std::abs(excess) < BEAT_TOLERANCE) return;
        barLine.fail(fmt::format("the bar is {:g} beats too {}", std::abs(excess), excess > 0 ? "long" : "short"));
    }

    Words findPhrase(const MarkedWord& item) const {
        const auto phrase = _phrases.find(item.head.substr(1));
        if (phrase == _phrases.end()) item.word.fail("no such phrase");
        return phrase->second;
    }

    void readGroup(Words words, const MarkedWord& marks, Manner manner) {
        if (++manner.depth > DEEPEST_NESTING) marks.word.fail("the phrase contains itself");
        manner.beats = marks.beats(':', manner.beats);
        // Nested transpositions add up: a phrase raised by 12 in a group lowered by 5 sounds 7
        // higher.
        manner.transposition += static_cast<int>(marks.semitones('^'));
        // Each pass starts from the same manner, so a dynamic set near the end of one doesn't
        // affect the next.
        for (int pass = 0; pass < marks.repeats(); ++pass) read(words, manner);
    }

    void addNote(const MarkedWord& item, const Manner& manner) {
        const double start = melody.beats;
        // Comes before the test for a rest, which takes up time but leaves no stroke.
        melody.beats += manner.beats;
        if (item.head == "-") return;

        // `item.word` refers to the caller's word, so the pointer outlasts the MarkedWord. The '%'
        // mark sets the length of each stroke in a roll; without it, one stroke fills the note.
        Stroke stroke{
            .word = &item.word,
            .beats = item.beats('%', manner.beats),
            .keys = readKeys(item, manner.transposition + static_cast<int>(item.semitones('^'))),
            .velocity = manner.velocity + (item.has('!') ? ACCENT : 0) + (item.has('?') ? GHOST : 0),
            .staccato = item.has('\''),
            .scoop = item.semitones('~'),
            .glide = item.semitones('>'),
        };
        // "c4:4%1" is struck at beats 0, 1, 2 and 3 of the note. The tolerance prevents an extra
        // stroke at the very end when rounding leaves the sum slightly short.
        for (stroke.beat = start; stroke.beat < melody.beats - BEAT_TOLERANCE; stroke.beat += stroke.beats) {
            melody.strokes.push_back(stroke);
        }
    }

    const Phrases& _phrases;
    double _beatsPerBar;
};

} // namespace

Melody readMelody(Words words, const Phrases& phrases, double beatsPerBar) {
    MelodyReader reader(phrases, beatsPerBar);
    reader.read(words, {});
    // A member of a local object isn't moved on return by itself, so without std::move the strokes
    // would be copied.
    return std::move(reader.melody);
}

} // namespace vevizir::pack
