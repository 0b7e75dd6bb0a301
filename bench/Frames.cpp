#include "Bench.h"

#include "game/event/SlotEvent.h"

#include <ctime>

namespace vevizir::bench {
namespace {

using server::Outcome;

// The time that this thread has worked, so that neither the server's threads nor other programs count.
Millis threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Covers the stage, and no pixel of it is either clear or opaque.
class Veil final : public Image {
public:
    Veil() : Image({0, 0, Stage::WIDTH, Stage::HEIGHT}) {}

    Pixels rasterize(int width, int height) const override {
        Pixels pixels{width, height};
        for (int i = 0; i < width * height; ++i) pixels.data.push_back((64U + i % 128) << 24 | (i & 0xFFFFFF));
        return pixels;
    }
};

// The unit of the frame figures: one alpha blend of a picture over the whole stage.
Millis measureLayer() {
    constexpr int LAYERS = 50;
    const auto veil = std::make_shared<Veil>();
    const DrawList list(LAYERS, DrawItem{veil, veil->area()});
    Renderer renderer(Stage::WIDTH, Stage::HEIGHT);
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        renderer.invalidate();
        const Millis start = threadTime();
        renderer.present(list);
        times.push_back((threadTime() - start).count() / LAYERS);
    }
    return Millis(percentile(times, 0.5));
}

class FrameMeter {
public:
    FrameMeter() {
        report("layer_ms", _layer.count());
        _player.arriveSeasoned();
    }

    void run() {
        measureLobby();
        _player.openDestination();
        measureSpins();
        measureWins();
        report("heaviest_frame_layers", _heaviest);
    }

private:
    void measureLobby() {
        _player.wait(20s);
        _player.framesDrawn = 0;
        _player.wait(10s);
        report("idle_redraws", _player.framesDrawn);

        scene("lobby_pages", [&] {
            for (const char* arrow : {"forwardButton", "backButton", "forwardButton", "backButton"}) {
                _player.tap(fmt::format("DestinationSelector/{}", arrow));
                watch(1s);
            }
        });
        scene("buy_coins", [&] { open("buyCoinsBtn"); });
    }

    void measureSpins() {
        for (const bool drawing : {true, false}) {
            const Callback draw = std::exchange(_player.onFrame, drawing ? _player.onFrame : nullptr);
            _frames.clear();
            for (int spin = 0; spin < 10; ++spin) {
                _player.server().forceNextSpin(Outcome::NoWin);
                _player.tap("spinBtn");
                _player.until(SlotEvent::START_SPIN);
                watch(1.7s);
                _player.wait(1s);
                _player.closePopUps();
            }
            if (drawing) report("spin_frame_layers", percentile(_frames, 0.99));
            else report("engine_frame_layers", percentile(_frames, 0.99));
            _player.onFrame = draw;
        }
    }

    void measureWins() {
        scene("pay_table", [&] {
            open("payTableBtn");
            _player.tap("PayTable/closeBtn");
            watch(1s);
        });
        scene("collections", [&] { open("sendPostcardBtn"); });
        scene("small_win", [&] { win(Outcome::SmallWin, 4s); });
        scene("big_win", [&] { win(Outcome::BigWin, 7s); });
        scene("mega_win", [&] { win(Outcome::MegaWin, 9s); });
        scene("five_in_a_row", [&] { win(Outcome::FiveInARow, 9s); });
        scene("new_level", [&] {
            _player.server().changePlayer({.oneSpinBeforeLevelUp = true});
            win(Outcome::NoWin, 4s);
        });
        scene("bonus_game", [&] { playBonusGame(); });
        scene("free_spins", [&] { win(Outcome::Scatter, 10s); });
    }

    void playBonusGame() {
        win(Outcome::Bonus, 12s);
        _player.tap("BonusGame/playBtn");
        for (int pick = 0; !_player.canTap("backToGameBtn"); ++pick) {
            if (pick == 100) fail("the bonus game does not end");
            const std::string symbol = fmt::format("BonusGame/symbol{}", pick % 4 + 1);
            if (_player.canTap(symbol)) _player.tap(symbol);
            watch(1s);
        }
        watch(3s);
        _player.tap("backToGameBtn");
        watch(1s);
    }

    void open(std::string_view button) {
        _player.tap(button);
        watch(3s);
    }

    void win(Outcome outcome, Millis length) {
        _player.spin(outcome);
        watch(length);
    }

    void scene(std::string_view name, const Callback& play) {
        _frames.clear();
        play();
        const double layers = percentile(_frames, 0.99);
        report(fmt::format("{}_frame_layers", name), layers);
        _heaviest = std::max(_heaviest, layers);
        _player.closePopUps();
        _player.wait(3s);
    }

    // Notes the cost of each frame, in layers.
    void watch(Millis length) {
        for (Millis passed{}; passed < length; passed += drive::Driver::FRAME) {
            const Millis start = threadTime();
            _player.wait(drive::Driver::FRAME);
            _frames.push_back((threadTime() - start) / _layer);
        }
    }

    Millis _layer = measureLayer();
    WatchedPlayer _player;
    std::vector<double> _frames;
    double _heaviest = 0;
};

} // namespace

void measureFrames() {
    FrameMeter().run();
}

} // namespace vevizir::bench
