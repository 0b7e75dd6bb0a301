/*
 * Reads a score file into a Score by carrying out its statements one after another. Files are
 * split into statements, and run() handles those that lead to other statements (include, cue,
 * perform) by recursion, while apply() handles the rest. All of them work on the same state, so a
 * tempo set in an included file or a cue stays in force after it, and a statement affects only the
 * lines that follow. What depends on the whole score, such as the class prefix, the list of tracks
 * and the check of lengths, waits until everything has run.
 */
#include "BakeScore.h"
#include "Voice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace vevizir::pack {
namespace {

// Includes and performs count together. The first file runs at depth 0, so a statement at depth 9
// is the first to be refused.
constexpr int DEEPEST_NESTING = 8;
constexpr double LONGEST_MS = 60'000;

const std::map<std::string, Loudness> LOUDNESS_NAMES = {
    {"hover", Loudness::Hover}, {"button", Loudness::Button},   {"effect", Loudness::Effect},
    {"music", Loudness::Music}, {"fanfare", Loudness::Fanfare},
};

using Statements = std::span<const Statement>;

/// The words after a statement's keyword, of which there must be at least `count`.
Words argumentsOf(const Statement& statement, std::size_t count) {
    // The size includes the keyword: "length 2 bars" has three words and passes for a count of 2,
    // "length 2" does not.
    if (statement.size() <= count) statement.front().fail("something is missing after this");
    // A view into the statement, which must outlive it.
    return Words(statement).subspan(1);
}

const Word& soleArgument(const Statement& statement) {
    if (statement.size() != 2) statement.front().fail("takes one value");
    return statement[1];
}

double numberArgument(const Statement& statement, double lowest, double highest) {
    const Word& argument = soleArgument(statement);
    return argument.number(argument.text, lowest, highest);
}

/// Carries out the statements of a score and of the files that it includes.
class ScoreReader {
public:
    explicit ScoreReader(const IncludeResolver& resolveInclude) : _resolveInclude(resolveInclude) {}

    // Good for one call, since the score is moved out at the end.
    Score read(const std::filesystem::path& file) {
        _score.fileName = file.string();
        // Stands unless a `class` statement replaces it.
        _score.className = file.stem().string();
        runFile(file, 0);

        // Added last, so `prefix` and `class` may come in either order, and a name taken from the
        // file gets the prefix too.
        _score.className.insert(0, _classPrefix);
        // The map sorts voices by name, so the order of the tracks does not depend on the order of
        // definition. Voices that never play are left out.
        for (const auto& [name, voice] : _voices) {
            if (!voice.track().notes.empty()) _score.tracks.push_back(voice.track());
        }
        checkLength();
        return std::move(_score);
    }

private:
    /// Statements that are kept until a `perform` asks for them.
    struct Cue {
        std::vector<Statement> statements;
        std::filesystem::path file;
    };

    /// Where a line of music ends.
    struct LineEnd {
        Word voice;
        double seconds;
    };

    void runFile(const std::filesystem::path& file, int depth) {
        std::ifstream stream(file);
        if (!stream) throw ScoreError(file.string() + ": cannot be read");
        std::ostringstream text;
        text << stream.rdbuf();
        // Added before the statements run, so a file's text stands ahead of the texts it includes.
        // A file included twice is in here twice.
        _score.sourceText += text.str();
        // The statements are a temporary that lives until run() returns. Whatever is needed for
        // longer has to be copied, as keepCue() does.
        run(splitStatements(text.str(), file.string()), file, depth);
    }

    void run(Statements statements, const std::filesystem::path& file, int depth) {
        for (std::size_t i = 0; i < statements.size(); ++i) {
            const Statement& statement = statements[i];
            const Word& keyword = statement.front();
            // Checked for each statement and not on entry, so that there is a word to point at.
            if (depth > DEEPEST_NESTING) keyword.fail("the file or cue contains itself");

            if (keyword.text == "include") runFile(findInclude(soleArgument(statement), file), depth + 1);
            else if (keyword.text == "cue") i += keepCue(statements.subspan(i), file);
            else if (keyword.text == "perform") perform(soleArgument(statement), depth + 1);
            else apply(statement);
        }
    }

    std::filesystem::path findInclude(const Word& name, const std::filesystem::path& includingFile) const {
        const auto found = _resolveInclude(name.text, includingFile);
        if (!found || !std::filesystem::is_regular_file(*found)) name.fail("no such file");
        return *found;
    }

    /// Keeps the cue with which `statements` begin, and returns the position of its `end`.
    std::size_t keepCue(Statements statements, const std::filesystem::path& file) {
        const Word& name = soleArgument(statements.front());
        // The first `end` closes the cue, so cues cannot be nested. The statements between are not
        // looked at until the cue is performed, and only then do mistakes in them show.
        const auto end = std::ranges::find_if(statements, [](const Statement& s) { return s.front().text == "end"; });
        if (end == statements.end()) name.fail("the cue has no end");
        // A later cue of the same name replaces the earlier one. The file is kept because includes
        // within the cue are resolved from where it was written, not from where it is performed.
        _cues[name.text] = {{statements.begin() + 1, end}, file};
        return static_cast<std::size_t>(end - statements.begin());
    }

    void perform(const Word& name, int depth) {
        if (!_cues.contains(name.text)) name.fail("no such cue");
        const Cue cue = _cues.at(name.text); // a copy: a file that it includes may define it anew
        run(cue.statements, cue.file, depth);
    }

    void apply(const Statement& statement) {
        const std::string& keyword = statement.front().text;
        if (keyword == "class") _score.className = soleArgument(statement).text;
        else if (keyword == "prefix") _classPrefix = soleArgument(statement).text;
        else if (keyword == "loop") _score.loops = true;
        else if (keyword == "loudness") setLoudness(soleArgument(statement));
        else if (keyword == "length") setLength(argumentsOf(statement, 2));
        else if (keyword == "tempo") _pulse.beatsPerMinute = numberArgument(statement, 20, 600);
        else if (keyword == "meter") _pulse.beatsPerBar = numberArgument(statement, 1, 16);
        else if (keyword == "swing") _pulse.swing = numberArgument(statement, 0.5, 0.75);
        else if (keyword == "voice") defineVoice(argumentsOf(statement, 2));
        else if (keyword == "phrase") definePhrase(argumentsOf(statement, 3));
        else play(statement);
    }

    void setLoudness(const Word& name) {
        if (!LOUDNESS_NAMES.contains(name.text)) name.fail("expected hover, button, effect, music or fanfare");
        _score.loudness = LOUDNESS_NAMES.at(name.text);
    }

    void setLength(Words arguments) {
        const Word& amount = arguments[0];
        const Word& unit = arguments[1];
        // The bounds apply to the number as written, whether it counts milliseconds or bars; the
        // check below covers bars after conversion.
        double ms = amount.number(amount.text, 1, LONGEST_MS);
        // Uses the tempo and meter in force here. At 120 beats a minute and 4 beats a bar, 8 bars
        // are 32 beats, or 16000 ms.
        if (unit.text == "bars") ms = 1000 * _pulse.secondsAt(ms * _pulse.beatsPerBar);
        else if (unit.text != "ms") unit.fail("expected ms or bars");
        if (ms > LONGEST_MS) amount.fail("longer than a minute");
        _score.lengthMs = static_cast<int>(std::lround(ms));
    }

    void defineVoice(Words definition) {
        // Unlike a phrase or a cue, a voice cannot be defined anew, because it already holds the
        // notes it has played.
        if (!_voices.try_emplace(definition[0].text, definition).second) definition[0].fail("the voice already exists");
    }

    void definePhrase(Words definition) {
        if (definition[1].text != "=") definition[1].fail("expected =");
        // Replaces a phrase of the same name for later lines; lines already played have their
        // notes and do not change.
        _phrases[definition[0].text] = {definition.begin() + 2, definition.end()};
    }

    /// Plays "VOICE [VOICE ...]: NOTES".
    void play(const Statement& line) {
        // The first word that ends in a colon is the last voice. In "flute harp: c d" both voices
        // play the one melody.
        const auto lastVoice = std::ranges::find_if(line, [](const Word& word) { return word.text.ends_with(':'); });
        if (lastVoice == line.end()) line.front().fail("no such statement");

        const Melody melody = readMelody({lastVoice + 1, line.end()}, _phrases, _pulse.beatsPerBar);
        for (const Word& name : Words(line.begin(), lastVoice + 1)) {
            const auto voice = _voices.find(name.text.substr(0, name.text.find(':')));
            if (voice == _voices.end()) name.fail("no such voice");
            voice->second.play(melody, _pulse);
        }
        // The time is taken at the tempo of this line, as its notes are. Nothing carries a
        // position over from earlier lines, so a line's timing does not depend on them.
        _lineEnds.push_back({line.front(), _pulse.secondsAt(melody.beats)});
    }

    void checkLength() const {
        // setLength() accepts nothing below 1 ms, so zero means that no length was given.
        if (_score.lengthMs == 0) throw ScoreError(_score.fileName + ": the score has no length");

        for (const auto& [voice, seconds] : _lineEnds) {
            const long ms = std::lround(1000 * seconds);
            // A loop must be filled exactly, give or take 1 ms for rounding, while other sounds
            // may end early. For a length of 2000 ms, a line of 1998 ms fits only if the score
            // does not loop.
            const bool fits = _score.loops ? std::abs(ms - _score.lengthMs) <= 1 : ms <= _score.lengthMs;
            if (!fits) voice.fail(fmt::format("the line lasts {} ms, the sound {} ms", ms, _score.lengthMs));
        }
    }

    // Only a reference: the resolver must live as long as the reader.
    const IncludeResolver& _resolveInclude;
    Score _score;
    std::string _classPrefix;
    Pulse _pulse;
    std::map<std::string, Voice> _voices;
    Phrases _phrases;
    std::map<std::string, Cue> _cues;
    std::vector<LineEnd> _lineEnds;
};

} // namespace

Score readScore(const std::filesystem::path& file, const IncludeResolver& resolveInclude) {
    return ScoreReader(resolveInclude).read(file);
}

} // namespace vevizir::pack
