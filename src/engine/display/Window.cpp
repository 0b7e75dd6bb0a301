/*
 * Opens the SDL window and drives the program while it is open. Window holds the video subsystem,
 * the window, the hand cursor and the renderer, made in that order and released in reverse. Its
 * run method repeats one turn: the loop is brought up to the real time, waiting events go through
 * handle into the stage's input, the cursor and text input follow the stage, and the renderer
 * draws. What is left of the frame is then waited out, or cut short by the next event.
 */
#include "engine/display/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/display/Stage.h"
#include "engine/net/HttpClient.h"

#include <SDL.h>

namespace vevizir::inline engine {
namespace {

using Clock = std::chrono::steady_clock;

// A smooth wheel or touchpad reports fractions of a notch: 0.25 of one scrolls by 6.
constexpr double PIXELS_PER_WHEEL_NOTCH = 24;
constexpr int ICON_SIDE = 128;

SDL_Window* openWindow(const std::string& title, bool fullscreen) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Stage::WIDTH,
                                          Stage::HEIGHT, flags);
    if (!window) fail("the window cannot be opened: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window, Stage::WIDTH / 2, Stage::HEIGHT / 2);
    return window;
}

SDL_DisplayMode displayMode(SDL_Window& window) {
    // These values stand if the query fails. The refresh rate is then 0, which run() replaces with
    // 60.
    SDL_DisplayMode mode{.w = Stage::WIDTH, .h = Stage::HEIGHT};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(&window), &mode);
    return mode;
}

KeyCode keyCodeOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::enter;
    case SDLK_BACKSPACE: return KeyCode::backspace;
    case SDLK_ESCAPE: return KeyCode::escape;
    default: return KeyCode::other;
    }
}

} // namespace

struct Window::Video {
    Video() {
        const QuietLibraries quiet;
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display: {}", SDL_GetError());
        // Without a display SDL falls back on drivers that draw into nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy") {
            // The destructor does not run for an object whose constructor has not finished, so the
            // subsystem is given back here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            fail("there is no display to open the window on");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

bool showMessageBox(const std::string& title, const std::string& message) {
    const QuietLibraries quiet;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

// The renderer needs the open window, and the window needs the video subsystem. The order of the
// members in the class sets this order, not the list here.
Window::Window(const std::string& title, bool fullscreen)
    : _video(std::make_unique<Video>()), _window(openWindow(title, fullscreen), SDL_DestroyWindow),
      _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor), _renderer(*_window) {}

// Defaulted here because destroying the unique_ptr needs the whole of Video, which the header only
// declares.
Window::~Window() = default;

void Window::setIcon(const Image& icon) {
    Pixels pixels = icon.rasterize(ICON_SIDE, ICON_SIDE);
    // The surface borrows the pixels, so they have to outlive it. SDL copies the icon, after which
    // both can go.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), ICON_SIDE, ICON_SIDE, 32,
                                                              ICON_SIDE * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

int Window::screenWidth() const {
    return displayMode(*_window).w;
}

void Window::run(Loop& loop, Stage& stage) {
    const int refreshRate = displayMode(*_window).refresh_rate;
    // The 60.0 makes the divisor a double, so 60 Hz gives 16.67 ms rather than a whole number.
    const Millis framePeriod = 1s / (refreshRate > 0 ? refreshRate : 60.0);
    // Set back by the time that the loop has already counted, so a loop that stands at 500 ms goes
    // on from there.
    const auto start = Clock::now() - loop.now();

    for (;;) {
        const auto turnStart = Clock::now();
        loop.advanceTo(turnStart - start);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (!handle(event, stage)) return;
        }
        followStage(stage);
        loop.guard([&] { _renderer.present(stage.drawList()); });

        // A drawn frame has usually waited for the display already. Input ends the rest early.
        // While an answer is awaited the turns come quicker, so that a chain of requests does not take a frame each.
        const bool awaiting = HttpClient::exists() && HttpClient::current().busy();
        const Millis rest = (awaiting ? framePeriod / 4 : framePeriod) - (Clock::now() - turnStart);
        // With no event to fill in, SDL leaves the one that ended the wait in the queue, for the
        // next turn to poll.
        if (rest >= 1ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(rest.count()));
    }
}

bool Window::handle(const SDL_Event& event, Stage& stage) {
    Input& input = stage.input;
    const auto announce = [&](const EventType& type) { Loop::current().guard([&] { stage.raise(type); }); };
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEMOTION: input.move(toStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.press(toStage(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.release(toStage(event.button.x, event.button.y));
        // A lifted finger leaves no pointer hovering over the stage. The release has to come
        // first, while the pointer is still there.
        if (event.button.which == SDL_TOUCH_MOUSEID) input.leave();
        break;
    case SDL_MOUSEWHEEL: input.wheel(event.wheel.preciseY * PIXELS_PER_WHEEL_NOTCH); break;
    case SDL_KEYDOWN: input.key(keyCodeOf(event.key.keysym.sym)); break;
    case SDL_KEYUP: input.releaseKey(keyCodeOf(event.key.keysym.sym)); break;
    case SDL_TEXTINPUT: input.type(event.text.text); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) _renderer.invalidate();
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.leave();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) announce(StageEvent::ACTIVATE);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) announce(StageEvent::DEACTIVATE);
        break;
    }
    return true;
}

// Events count in window units but the renderer's matrix in pixels, which differ on a dense
// display. With 800 units over 1600 pixels, an x of 100 becomes 200 before the matrix is undone.
Point Window::toStage(int x, int y) const {
    int units = 1, pixels = 1;
    SDL_GetWindowSize(_window.get(), &units, nullptr);
    SDL_GetWindowSizeInPixels(_window.get(), &pixels, nullptr);
    const double density = static_cast<double>(pixels) / units;
    return _renderer.stageToOutput().inverted().map(Point{x * density, y * density});
}

void Window::followStage(const Stage& stage) {
    const bool hand = stage.input.wantsHandCursor();
    // The cursor is set only when the wish changes, not on every turn.
    if (std::exchange(_showsHand, hand) != hand) SDL_SetCursor(hand ? _hand.get() : SDL_GetDefaultCursor());

    const bool typing = stage.input.focus() != nullptr;
    // SDL is asked for the state, as it can have text input on before the program starts it.
    if (typing && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!typing && SDL_IsTextInputActive()) SDL_StopTextInput();
}

} // namespace vevizir::inline engine
