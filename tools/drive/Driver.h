#pragma once

#include "app/Game.h"
#include "drive/Parts.h"
#include "server/storage/Disk.h"

#include <atomic>
#include <optional>

namespace vevizir::inline engine {
class Renderer;
}

namespace vevizir::drive {

// Plays the real game without a window, on a stepped clock. Requests in flight are answered before the clock moves on.
// Whatever cannot be done throws a Failure that says why.
class Driver {
public:
    using Date = std::chrono::system_clock::time_point;
    static constexpr Millis FRAME{1000.0 / 60};

    // Makes the game; `launch` starts it. Without a data folder in the options, it plays in a temporary one. Its games
    // share `shared`, or, without it, what the driver makes for them alone, as the program does for its game. Without
    // disks, which must outlive the driver, it plays on disks of its own that never fail.
    explicit Driver(app::Options options, Date date = std::chrono::system_clock::now(),
                    std::shared_ptr<app::Shared> shared = nullptr, std::optional<app::Disks> disks = {});
    ~Driver();

    void launch();
    // Ends the game, and makes it anew on the same data that much later. `launch` starts it.
    void quit(Millis pause = {});

    app::Game& game() { return *_game; }
    app::Shared& sharing() { return *_shared; }
    server::LocalServer& server() { return require(_game->server, "the local server"); }
    Context& context() { return require(_game->context(), "the application context"); }
    // Changes take effect at the next `quit`.
    app::Options& options() { return _options; }

    // How far a step moves the clock. Longer steps make a run quicker, and are what a slow machine would take.
    Millis frameTime = FRAME;
    // Called after every step of the clock.
    Callback onFrame;
    // When set, the longest that any wait for a condition lasts, whatever limit it is given, so that a run that has
    // gone astray ends sooner.
    std::optional<Millis> patience;
    Millis patient(Millis limit) const { return patience ? std::min(limit, *patience) : limit; }

    void wait(Millis time);
    // Until an event of this value is sent on either bus, counted from the last tap or `until`.
    void until(std::string_view eventValue, Millis limit = 30s);
    void until(const EventType& type, Millis limit = 30s) { until(type.value, limit); }
    // Until the condition holds; false when it did not within the limit.
    bool waitFor(const std::function<bool()>& condition, Millis limit = 30s);

    // On the first visible part of that name (see findParts) that nothing covers.
    void tap(std::string_view path);
    void tap(Point point);
    void drag(Point from, Point to);
    void hover(Point point);
    void wheel(double pixelsUp);
    void type(std::string_view text);
    void setOnline(bool online);

    bool sees(std::string_view path) const { return !findParts(path).empty(); }
    bool canTap(std::string_view path) const { return tapPoint(path).has_value(); }
    // Where a tap on that part reaches it, if anywhere: `tap` at that point, before the clock moves, taps it.
    std::optional<Point> tapPoint(std::string_view path) const;
    // The same once the part can be tapped; nothing when it could not within the limit.
    std::optional<Point> waitToTap(std::string_view path, Millis limit);
    // The first visible part of that name.
    DisplayObject& find(std::string_view path) const;
    // The first text in that part.
    std::string text(std::string_view path) const;
    std::vector<std::string> texts() const;
    std::vector<std::string> tree() const;

    // Since they were last asked for: what was sent on the buses, and the requests, sounds and device calls.
    std::vector<Journal::Entry> events();
    std::vector<Journal::Entry> calls();

    // Empties the journal, which otherwise grows for as long as the game runs.
    void forget();

    Pixels screen();
    void shot(const std::string& file) { savePng(screen(), file); }

    // The failures that have reached the loop's last guard since this was last asked.
    std::vector<std::string> takeFailures() { return std::exchange(_failures, {}); }

private:
    void makeGame();
    void step(Millis time);
    void beginAction();
    std::vector<Journal::Entry> readJournal(std::size_t& from, bool busEvents);

    app::Options _options;
    std::shared_ptr<app::Shared> _shared;
    Disk _ownDisk;
    const server::Disk _ownDatabaseDisk;
    const app::Disks _disks;
    bool _temporaryData;
    Date _launchDate;
    std::atomic<Date> _date; // read by the server's threads
    std::unique_ptr<app::Game> _game;
    std::unique_ptr<Renderer> _renderer;
    std::vector<std::string> _failures;
    // Places in the journal.
    std::size_t _untilFrom = 0;
    std::size_t _eventsFrom = 0;
    std::size_t _callsFrom = 0;
};

} // namespace vevizir::drive
