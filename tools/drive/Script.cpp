/*
 * Reads a script from a stream and carries out each command on a Driver. runScript hands runLine
 * one trimmed line at a time; runLine looks the first word up in COMMANDS, packs the remainder
 * into a Line and calls the function found there. The commands fetch and check their arguments
 * through Line as they go, so a bad argument surfaces as a thrown failure. runScript catches it,
 * puts the line number and text in front and throws again, which ends the script.
 */
#include "drive/Script.h"

#include "drive/Driver.h"
#include "engine/core/Text.h"
#include "engine/framework/Context.h"

#include <cmath>
#include <istream>
#include <ostream>

namespace vevizir::drive {
namespace {

// One line of a script: what follows the command's name, and what the command acts on.
struct Line {
    // Indexes count from 0 after the command's name. The reference points into this Line and lives
    // no longer than it does.
    const std::string& word(std::size_t index) const {
        if (index >= words.size()) fail("an argument is missing");
        return words[index];
    }
    // NaN is taken as the sign that the word could not be read as a number.
    double number(std::size_t index) const {
        const double value = textToNumber(word(index));
        if (std::isnan(value)) fail("{} is not a number", word(index));
        return value;
    }
    // The fallback stands in for an absent word only; a word that is there but is no number still
    // fails.
    double number(std::size_t index, double fallback) const { return index < words.size() ? number(index) : fallback; }
    // Uses two words, so drag reads its four numbers as point(0) and point(2).
    Point point(std::size_t index) const { return {number(index), number(index + 1)}; }

    template <class Value>
    Value choice(std::size_t index, std::initializer_list<std::pair<std::string_view, Value>> choices) const {
        // Gathers the names passed over, each with a space before it, so that the failure can list
        // them all: "x is none of: coins booster".
        std::string known;
        for (const auto& [name, value] : choices) {
            if (name == word(index)) return value;
            known.append(" ").append(name);
        }
        fail("{} is none of:{}", word(index), known);
    }

    void print(const std::vector<std::string>& lines) const {
        for (const std::string& line : lines) output << line << '\n';
    }
    void print(const std::vector<Journal::Entry>& entries) const {
        // Indexed by the numeric value of an entry's kind, so the names must stay in the order of
        // that enumeration.
        static constexpr std::string_view KINDS[] = {"context", "module", "request", "sound", "device"};
        for (const auto& [time, kind, text] : entries) {
            output << fmt::format("{:.0f} {} {}\n", time.count(), KINDS[static_cast<int>(kind)], text);
        }
    }

    Driver& driver;
    std::ostream& output;
    // The arguments as typed, inner spaces included, for commands such as type that take free
    // text; words holds the same text split up.
    std::string rest;
    std::vector<std::string> words;
};

// Exactly two words are read as a point, as in "tap 480 100"; otherwise the first word names what
// to tap.
void tap(const Line& line) {
    if (line.words.size() == 2) line.driver.tap(line.point(0));
    else line.driver.tap(line.word(0));
}

void awaitPart(const Line& line) {
    // Asked again and again by waitFor, since the part may come within reach only after some time.
    const auto reachable = [&] { return line.driver.canTap(line.word(0)); };
    if (!line.driver.waitFor(reachable, Millis(line.number(1, 30000))))
        fail("{} did not come within reach", line.word(0));
}

void forceStops(const Line& line) {
    server::Stops stops;
    // Needs one number for each reel; if one is missing, this throws before the server has been
    // told anything.
    for (std::size_t reel = 0; reel < stops.size(); ++reel) stops[reel] = toInt32(line.number(reel));
    line.driver.server().forceNextSpin(stops);
}

void forceOutcome(const Line& line) {
    using enum server::Outcome;
    line.driver.server().forceNextSpin(line.choice<server::Outcome>(0, {{"none", NoWin},
                                                                        {"small", SmallWin},
                                                                        {"big", BigWin},
                                                                        {"mega", MegaWin},
                                                                        {"five", FiveInARow},
                                                                        {"bonus", Bonus},
                                                                        {"scatter", Scatter}}));
}

void changePlayer(const Line& line) {
    // One command changes one thing: only the field that the first word selects is set. The last
    // three choices take no value.
    server::PlayerChange change;
    const std::string& what = line.word(0);
    if (what == "coins") change.coins = line.number(1);
    else if (what == "tokens") change.tokens = line.number(1);
    else if (what == "level") change.level = toInt32(line.number(1));
    else if (what == "miles") change.miles = line.number(1);
    else if (what == "status") change.frequentFlyerStatus = line.word(1);
    else if (what == "seasoned") change.firstTimer = false;
    else if (what == "before-level-up") change.oneSpinBeforeLevelUp = true;
    else if (what == "before-upgrade") change.oneSpinBeforeUpgrade = true;
    else fail("a player has no {}", what);
    line.driver.server().changePlayer(change);
}

void sendGift(const Line& line) {
    using enum server::GiftKind;
    line.driver.server().sendGift(line.choice<server::GiftKind>(0, {{"coins", Coins}, {"booster", Booster}}));
}

void offerPromotion(const Line& line) {
    // Only the first number is required; the other two are 0 when left out.
    line.driver.server().offerPromotion(
        {"Bon voyage", toInt32(line.number(0)), toInt32(line.number(1, 0)), toInt32(line.number(2, 0))});
}

void sendEvent(const Line& line) {
    Context& context = line.driver.context();
    const auto* bus =
        line.choice<const BusPort*>(0, {{"context", &context.contextBus}, {"module", &context.moduleBus}});
    // The first word picked the bus; the second and third together make up the event's type.
    bus->send(EventType(line.word(1), line.word(2)));
    // Lets a frame pass, so that the next command meets the game after it has run on from the
    // event.
    line.driver.wait(Driver::FRAME);
}

void relaunch(const Line& line) {
    // The argument counts days: 1.5 gives 36 hours, and none gives 0.
    line.driver.quit(line.number(0, 0) * 24h);
    line.driver.launch();
}

// The keys are views of string literals, which last as long as the program. The lambdas capture
// nothing, which is what lets them convert to plain function pointers.
const std::map<std::string_view, void (*)(const Line&)> COMMANDS = {
    {"wait", [](const Line& line) { line.driver.wait(Millis(line.number(0))); }},
    {"until", [](const Line& line) { line.driver.until(line.word(0), Millis(line.number(1, 30000))); }},
    {"await", awaitPart},
    {"tap", tap},
    {"drag", [](const Line& line) { line.driver.drag(line.point(0), line.point(2)); }},
    {"hover", [](const Line& line) { line.driver.hover(line.point(0)); }},
    {"wheel", [](const Line& line) { line.driver.wheel(line.number(0)); }},
    {"type", [](const Line& line) { line.driver.type(line.rest); }},
    {"texts", [](const Line& line) { line.print(line.driver.texts()); }},
    {"tree", [](const Line& line) { line.print(line.driver.tree()); }},
    {"events", [](const Line& line) { line.print(line.driver.events()); }},
    {"calls", [](const Line& line) { line.print(line.driver.calls()); }},
    {"shot", [](const Line& line) { line.driver.shot(line.rest); }},
    {"latency", [](const Line& line) { line.driver.game().http.latency = Millis(line.number(0)); }},
    {"offline", [](const Line& line) { line.driver.setOnline(false); }},
    {"online", [](const Line& line) { line.driver.setOnline(true); }},
    {"relaunch", relaunch},
    {"send", sendEvent},
    {"stops", forceStops},
    {"outcome", forceOutcome},
    {"player", changePlayer},
    {"gift", sendGift},
    {"promotion", offerPromotion},
};

void runLine(Driver& driver, std::string_view text, std::ostream& output) {
    // The caller has trimmed the text, so blank lines and indented comments are skipped here too.
    if (text.empty() || text.front() == '#') return;
    // Without a space, find gives npos and substr then takes the whole line as the name.
    const std::string_view name = text.substr(0, text.find(' '));
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end()) fail("there is no such command");

    Line line{driver, output, std::string(trim(text.substr(name.size())))};
    line.words = split(line.rest, " ");
    // Repeated spaces must not shift the argument indexes, so empty words go.
    std::erase(line.words, "");
    command->second(line);
    // A program that reads the output through a pipe gets this command's result before the next
    // command runs.
    output.flush();

    // Collected after each command, so that what the game noted by itself is blamed on the line
    // that ran just before. Only the first is reported.
    const std::vector<std::string> failures = driver.takeFailures();
    if (!failures.empty()) fail("the game failed: {}", failures.front());
}

} // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 1;
    // Blank lines and comments are counted as well, so the number matches what an editor shows.
    for (std::string text; std::getline(script, text); ++number) {
        try {
            runLine(driver, trim(text), output);
        } catch (const std::exception& failure) {
            fail("line {}: {}: {}", number, trim(text), failure.what());
        }
    }
}

} // namespace vevizir::drive
