#include "engine/window/GameWindow.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/Vector.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace Vek::Engine {

struct GameWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    // The pointer in screen pixels (the renderer maps the window's pixels onto the
    // screen's), kept from every move so that the wheel knows what lies under it.
    Vector2 pointer;
    bool fingerDown = false;
    bool closed = false;

    ~State() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Draw() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (texture) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }

    void Handle(const SDL_Event& event);
    // Text input (and with it the input method's window) is on while a field is selected.
    void FollowSelectedField();
};

void GameWindow::State::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed = true;
            break;
        case SDL_MOUSEMOTION:
            pointer = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            // A finger touches the screen only while it is down: no hover between touches.
            if (fingerDown) UICamera::Move(pointer);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            fingerDown = true;
            UICamera::Press(pointer);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !fingerDown) break;
            pointer = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            fingerDown = false;
            UICamera::Release(pointer);
            break;
        case SDL_MOUSEWHEEL: {
            // Some systems report a turn the other way round and say so.
            const int notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (notches != 0) UICamera::Scroll(pointer, static_cast<float>(notches));
            break;
        }
        case SDL_KEYDOWN:
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                KeyInput::Press(Key::Escape);
            break;
        case SDL_TEXTINPUT:
            if (UIInput* field = UIInput::selection()) field->Insert(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Draw();
            break;
        default:
            break;
    }
}

void GameWindow::State::FollowSelectedField() {
    const bool typing = UIInput::selection() != nullptr;
    if (typing == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

GameWindow::GameWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}
GameWindow::~GameWindow() = default;

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
    if (options.width <= 0 || options.height <= 0) {
        error = "the screen has no size";
        return nullptr;
    }
    SDL_SetMainReady();
    // The screen's pixels go to the window's unsmoothed when the sizes match, so the window
    // shows exactly what a screenshot of the frame holds.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Presenting never waits for the display's refresh: the frame loop keeps its own pace
    // and drives the transfers in flight between frames.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // A touch on a window that is not in front is still a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back on a driver that shows nobody anything; that one
    // serves only when SDL_VIDEODRIVER names it.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY names one)";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (state->window) state->renderer = SDL_CreateRenderer(state->window, -1, 0);
    if (!state->renderer) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(state->renderer, options.width, options.height);
    // SDL starts with text input on; it follows the selected field from here.
    SDL_StopTextInput();
    state->Draw();
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(state)));
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) state_->Handle(event);
    state_->FollowSelectedField();
}

bool GameWindow::closeRequested() const { return state_->closed; }

void GameWindow::Present(const Texture2D& frame) {
    State& s = *state_;
    if (!s.texture || s.textureWidth != frame.width() || s.textureHeight != frame.height()) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        // Bytes R, G, B, A in memory, as the texture holds them.
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      frame.width(), frame.height());
        if (!s.texture) {
            EngineLog::Write(LogType::Error,
                             std::string("the window cannot show the frame: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
        s.textureWidth = frame.width();
        s.textureHeight = frame.height();
        SDL_RenderSetLogicalSize(s.renderer, frame.width(), frame.height());
    }
    SDL_UpdateTexture(s.texture, nullptr, frame.Rgba().data(), frame.width() * 4);
    s.Draw();
}

void GameWindow::ShowUntilClosed() {
    State& s = *state_;
    SDL_StopTextInput();
    while (!s.closed) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, 100)) continue;
        if (event.type == SDL_QUIT || event.type == SDL_WINDOWEVENT) s.Handle(event);
    }
}

} // namespace Vek::Engine
