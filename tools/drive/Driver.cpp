/*
 * Plays the game by feeding its stage input and moving its clock by hand. Taps, drags, typing and
 * waits go through `step`, which settles the game and its requests, moves the clock and settles
 * again. What happens lands in the loop's journal, which `until`, `events` and `calls` each read
 * from a place of their own, so none uses up another's entries. `tap` and `drag` reset the place
 * of `until`, so an `until` belongs after the action whose event it awaits. `quit` replaces the
 * game and its journal, but keeps the data folder, disks and shared state.
 */
#include "drive/Driver.h"

#include "engine/core/Text.h"
#include "engine/display/Renderer.h"

#include <algorithm>
#include <cmath>
#include <csignal>

namespace vevizir::drive {
namespace {

// A wait goes frame by frame for this long. By then the screen has come to rest, and hours pass in larger steps;
// timers still fire at their exact moments.
constexpr Millis DETAILED_WAIT = 30s;
constexpr Millis LONG_STEP = 5s;
// At FRAME, a sixtieth of a second each, a drag lasts 200 ms of the game's clock.
constexpr int DRAG_FRAMES = 12;

bool isBusEvent(const Journal::Entry& entry) {
    return entry.kind == Journal::Kind::contextEvent || entry.kind == Journal::Kind::moduleEvent;
}

std::filesystem::path makeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vevizir-drive-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable string, which then holds
    // the real path.
    if (!mkdtemp(name.data())) fail("{} cannot be made", name);
    return name;
}

} // namespace

Driver::Driver(app::Options options, Date date, std::shared_ptr<app::Shared> shared, std::optional<app::Disks> disks)
    : _options(std::move(options)), _shared(shared ? std::move(shared) : std::make_shared<app::Shared>()),
      _disks(disks.value_or(app::Disks{_ownDisk, _ownDisk, _ownDatabaseDisk})),
      _temporaryData(_options.dataFolder.empty()), _launchDate(date), _date(date) {
    // Writing to a closed connection would otherwise end the whole process; now the write returns
    // an error. This holds for the process, and outlasts the driver.
    std::signal(SIGPIPE, SIG_IGN);
    if (_temporaryData) _options.dataFolder = makeTemporaryFolder();
    makeGame();
}

Driver::~Driver() {
    // The game goes first, so that its folder is not removed while it still runs.
    _game.reset();
    std::error_code ignored;
    if (_temporaryData) std::filesystem::remove_all(_options.dataFolder, ignored);
}

void Driver::launch() {
    _game->launch();
    step(0ms);
}

void Driver::quit(Millis pause) {
    // Assigning the new game in `makeGame` would destroy the old one only after the new one was
    // built, and both would be open on the same data.
    _game.reset();
    // `step` counts from the launch date, so both dates move. Launched at 12:00 and played for 10
    // minutes, `quit(1h)` sets both to 13:10.
    _date = _launchDate = _date.load() + std::chrono::duration_cast<Date::duration>(pause);
    // The same seed again would repeat the last run's spins.
    if (_options.seed) ++*_options.seed;
    makeGame();
}

void Driver::wait(Millis time) {
    const Millis start = _game->loop.now();
    // The microsecond absorbs rounding in the sum of fractional frames, which could otherwise cost
    // one more tiny step. The last step is cut to fit: `wait(42s)` takes about 30 s of frames,
    // then 5, 5 and 2 s.
    for (Millis passed{}; passed < time - 1us; passed = _game->loop.now() - start) {
        step(std::min(passed < DETAILED_WAIT ? frameTime : LONG_STEP, time - passed));
    }
}

void Driver::until(std::string_view eventValue, Millis limit) {
    const std::vector<Journal::Entry>& entries = _game->loop.journal.entries;
    const auto wasSent = [&] {
        // Entries passed over are used up as well. If A and then B were sent, `until(B)` followed
        // by `until(A)` waits for another A.
        while (_untilFrom < entries.size()) {
            const Journal::Entry& entry = entries[_untilFrom++];
            if (isBusEvent(entry) && entry.text == eventValue) return true;
        }
        return false;
    };
    if (!waitFor(wasSent, limit)) fail("{} was not sent within {} ms", eventValue, patient(limit).count());
}

bool Driver::waitFor(const std::function<bool()>& condition, Millis limit) {
    const Millis start = _game->loop.now();
    // The condition is looked at before the first step and again after the last, so a zero limit
    // still gives one look. Steps are not cut to the limit here, and may overshoot it.
    while (!condition()) {
        const Millis passed = _game->loop.now() - start;
        if (passed >= patient(limit)) return false;
        step(passed < DETAILED_WAIT ? frameTime : LONG_STEP);
    }
    return true;
}

void Driver::tap(std::string_view path) {
    if (const std::optional<Point> point = tapPoint(path)) return tap(*point);
    // `find` throws its own failure when the part is not on the screen, so the message below is
    // only for a part that is covered.
    const Point centre = find(path).stageBounds().centre();
    fail("{} cannot be tapped: {} is in the way", path, describe(_game->stage.input.targetAt(centre)));
}

void Driver::tap(Point point) {
    beginAction();
    _game->stage.input.press(point);
    _game->stage.input.release(point);
    _game->stage.input.leave();
    step(0ms);
}

void Driver::drag(Point from, Point to) {
    beginAction();
    Input& input = _game->stage.input;
    input.press(from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        const double share = static_cast<double>(frame) / DRAG_FRAMES;
        // The shares run from 1/12 to 1: from x = 100 to 220 the pointer moves to 110, 120 and so
        // on, and reaches 220 before the release.
        input.move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
        // FRAME rather than `frameTime`, so a drag is equally smooth in a run with longer steps.
        step(FRAME);
    }
    input.release(to);
    input.leave();
    step(0ms);
}

void Driver::hover(Point point) {
    _game->stage.input.move(point);
}

void Driver::wheel(double pixelsUp) {
    _game->stage.input.wheel(pixelsUp);
}

void Driver::type(std::string_view text) {
    Input& input = _game->stage.input;
    if (!input.focus()) fail("no text field has the focus");
    for (const char32_t character : decodeUtf8(text)) {
        input.key(character == U'\b' ? KeyCode::backspace : character == U'\n' ? KeyCode::enter : KeyCode::other);
        // Backspace, enter and other control characters are sent as keys only, and never as text.
        if (character >= U' ') input.type(encodeUtf8({&character, 1}));
    }
    step(0ms);
}

void Driver::setOnline(bool online) {
    _game->http.offline = !online;
    _game->device.localNetwork->pretend(online);
    step(0ms);
}

std::optional<Point> Driver::tapPoint(std::string_view path) const {
    return reachablePoint(findParts(path));
}

std::optional<Point> Driver::waitToTap(std::string_view path, Millis limit) {
    std::optional<Point> point;
    waitFor([&] { return (point = tapPoint(path)).has_value(); }, limit);
    return point;
}

DisplayObject& Driver::find(std::string_view path) const {
    const std::vector<VisiblePart> parts = findParts(path);
    if (parts.empty()) fail("{} is not on the screen", path);
    return *parts.front().object;
}

std::string Driver::text(std::string_view path) const {
    const DisplayObject& holder = find(path);
    for (const VisiblePart& part : visibleParts()) {
        // An empty text counts here and is returned, whereas `texts` leaves it out.
        if (const auto words = textOf(*part.object); words && part.object->isWithin(holder)) return *words;
    }
    fail("{} shows no text", path);
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> lines;
    for (const VisiblePart& part : visibleParts()) {
        const std::string words = textOf(*part.object).value_or("");
        if (!words.empty()) lines.push_back(replaceAll(words, "\n", " "));
    }
    return lines;
}

std::vector<std::string> Driver::tree() const {
    std::vector<std::string> lines;
    for (const auto& [object, area, depth] : visibleParts()) {
        const std::string label = describe(*object);
        if (label == "Bitmap" || label == "Clip") continue; // a clip's nameless drawing
        const auto words = textOf(*object);
        // The empty string padded to `depth` makes the indent, one space for each level.
        lines.push_back(fmt::format("{:{}}{} {:.0f} {:.0f} {:.0f} {:.0f}{}", "", depth, label, area.x, area.y,
                                    area.width, area.height,
                                    words ? " \"" + replaceAll(*words, "\n", " ") + "\"" : ""));
    }
    return lines;
}

std::vector<Journal::Entry> Driver::events() {
    return readJournal(_eventsFrom, true);
}

std::vector<Journal::Entry> Driver::calls() {
    return readJournal(_callsFrom, false);
}

void Driver::forget() {
    _game->loop.journal.entries.clear();
    // Places left beyond the end of the emptied journal would make the next read start out of
    // range.
    _untilFrom = _eventsFrom = _callsFrom = 0;
}

Pixels Driver::screen() {
    if (!_renderer) {
        _renderer =
            std::make_unique<Renderer>(toInt32(Stage::WIDTH * _options.scale), toInt32(Stage::HEIGHT * _options.scale));
    }
    // The second frame is the one that a player would see at rest, with every scaled picture sharp.
    const DrawList list = _game->stage.drawList();
    _renderer->present(list);
    _renderer->present(list);
    return _renderer->pixels();
}

void Driver::makeGame() {
    _game = std::make_unique<app::Game>(
        _options, _options.audible ? Mixer::Output::device : Mixer::Output::silent, _disks, *_shared,
        server::ServerOptions{.clock = [this] { return _date.load(); }, .recordRequests = true});
    _game->http.lockstep = true;
    _game->loop.journal.recording = true;
    _game->loop.onFailure = [this](const std::string& message) { _failures.push_back(message); };
    forget();
}

void Driver::step(Millis time) {
    Loop& loop = _game->loop;
    const auto settle = [&] {
        // An answer can set off more work and more requests, so turns go on until `settle` reports
        // nothing more.
        do {
            loop.endTurn();
        } while (_game->http.settle());
    };
    settle();
    // Set before the loop advances, so the server already reads the step's end while timers fire.
    // It is worked out from the launch date each time, so rounding does not add up.
    _date = _launchDate + std::chrono::duration_cast<Date::duration>(loop.now() + time);
    loop.advanceTo(loop.now() + time);
    settle();
    if (onFrame) onFrame();
}

// Called before the input is sent, because a handler may send its event during the press itself.
void Driver::beginAction() {
    _untilFrom = _game->loop.journal.entries.size();
}

std::vector<Journal::Entry> Driver::readJournal(std::size_t& from, bool busEvents) {
    const std::vector<Journal::Entry>& entries = _game->loop.journal.entries;
    std::vector<Journal::Entry> fresh;
    // The place moves to the end at once, past entries of the other kind too; those wait for the
    // other method, which has its own place.
    std::copy_if(entries.begin() + std::exchange(from, entries.size()), entries.end(), std::back_inserter(fresh),
                 [&](const Journal::Entry& entry) { return isBusEvent(entry) == busEvents; });
    return fresh;
}

} // namespace vevizir::drive
