#pragma once

#include "engine/display/Renderer.h"

#include <string>

union SDL_Event;
struct SDL_Cursor;

namespace vevizir::inline engine {

class Loop;
class Stage;

// A box with the title, the message and a button that closes it, over no window of the program's own. It waits for the
// player; false at once when there is no display to show it on.
bool showMessageBox(const std::string& title, const std::string& message);

// The stage in a resizable window, on the real clock.
class Window {
public:
    // Fails when there is no display.
    Window(const std::string& title, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setIcon(const Image& icon);
    int screenWidth() const;

    // Turns the loop until the player closes the window.
    void run(Loop& loop, Stage& stage);

private:
    struct Video;

    // False when the window is to close.
    bool handle(const SDL_Event& event, Stage& stage);
    Point toStage(int x, int y) const;
    void followStage(const Stage& stage);

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _hand;
    Renderer _renderer;
    bool _showsHand = false;
};

} // namespace vevizir::inline engine
