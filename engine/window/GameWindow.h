#pragma once
// A desktop window standing in for the device's screen: it shows the frames the renderer
// draws, scaled to the window with the screen's shape kept, and turns the person's mouse
// and keyboard into the device's input through the same pointer functions the scripted
// player calls (UICamera): the left button is the finger, the wheel scrolls the list
// under the pointer, Escape is the back key and typed text goes to the selected input
// field. Presenting never waits for the display's refresh, so a frame never holds up
// the transfers the frame loop drives between frames.

#include <memory>
#include <string>

namespace Vek::Engine {

class Texture2D;

struct WindowOptions {
    std::string title;
    // The simulated screen in pixels: the window's first size and the frames' size.
    int width = 0;
    int height = 0;
};

class GameWindow {
public:
    // Null, with the reason in `error`, when no window can be opened (no display).
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Hands what the person did since the last call to the UI; call it between frames.
    void PumpEvents();
    // True once the person has closed the window.
    bool closeRequested() const;

    // Shows `frame` until the next one.
    void Present(const Texture2D& frame);
    // Keeps showing the last frame, redrawn when the window is uncovered or resized, until
    // the person closes the window; input is not handed on meanwhile.
    void ShowUntilClosed();

private:
    struct State;
    explicit GameWindow(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace Vek::Engine
