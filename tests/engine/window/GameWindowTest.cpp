// The window on SDL's display-less video driver: the events are pushed into SDL's queue as
// the display would send them, and the frames read back from the window's renderer.

#include "engine/window/GameWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Vek::Engine {
namespace {

// A 320 x 180 screen, one UI unit a pixel, and a 100 x 60 button in its middle: it covers
// the screen pixels 110..210 across and 60..120 down.
class GameWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 180;

    // The clock, the scene, the screen size and the button are in place, and one frame has run,
    // before the window opens. Pointer and key states are process-wide, so what an earlier test
    // left in them is cleared first.
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it has to be set before Open. The
        // last argument overwrites a value inherited from the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        clock = Time::UseVirtualClock();
        scene = std::make_unique<Scene>();
        scene->MakeActive();
        UIRoot::SetScreenSize({kWidth, kHeight});
        UICamera::ResetPointer();
        KeyInput::Reset();
        GameObject* root = GameObject::Create("UIRoot");
        root->AddComponent<UIRoot>()->manualHeight = kHeight;
        root->AddComponent<UIPanel>();
        button = GameObject::Create("button", root);
        button->AddComponent<UISprite>()->SetDimensions(100, 60);
        button->AddComponent<UICollider>();
        UIEventListener* listener = UIEventListener::Get(button);
        // The listeners append a word and a space to one string, so a test compares the order and
        // the number of events in one go. Hover ignores its flag, so entering and leaving would
        // read the same. A drag records the horizontal part, cut to a whole number: from 160 to
        // 170 it reads "drag(10)".
        listener->onPress = {[this](GameObject*, bool down) { heard += down ? "down " : "up "; }};
        listener->onClick = {[this](GameObject*) { heard += "click "; }};
        listener->onDragStart = {[this](GameObject*) { heard += "drag-start "; }};
        listener->onDrag = {[this](GameObject*, Vector2 delta) {
            heard += "drag(" + std::to_string(static_cast<int>(delta.x)) + ") ";
        }};
        listener->onDragEnd = {[this](GameObject*) { heard += "drag-end "; }};
        listener->onHover = {[this](GameObject*, bool) { heard += "hover "; }};
        Frame();

        std::string error;
        window = GameWindow::Open({.title = "test", .width = kWidth, .height = kHeight}, error);
        ASSERT_TRUE(window) << error;
        // Windows are numbered from 1 in the order they are opened, over the whole process.
        for (Uint32 id = 1; !sdlWindow && id < 1000; ++id) sdlWindow = SDL_GetWindowFromID(id);
        ASSERT_NE(sdlWindow, nullptr);
    }
    void TearDown() override {
        window.reset();
        UICamera::ResetPointer();
        KeyInput::Reset();
        scene.reset();
    }
    // Advances virtual time by a sixtieth of a second, so sixty calls make one second however fast
    // the test runs.
    void Frame() {
        clock->Advance(1.0 / 60.0);
        scene->RunFrame();
    }

    // SDL copies the event into its queue and returns 1; 0 means a filter dropped it, a negative
    // value an error. Nothing is handled until PumpEvents. A failed assertion leaves just this
    // helper, and the test goes on.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void Button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.button = {.type = type,
                        .windowID = SDL_GetWindowID(sdlWindow),
                        .button = which,
                        .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = x,
                        .y = y};
        Push(event);
    }
    // The held-button mask and the relative motion stay zero, so nothing but the press queued
    // before it tells a drag from a passing pointer.
    void Motion(int x, int y) {
        SDL_Event event{};
        event.motion = {.type = SDL_MOUSEMOTION, .windowID = SDL_GetWindowID(sdlWindow), .x = x, .y = y};
        Push(event);
    }
    void KeyDown(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(sdlWindow);
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = key;
        Push(event);
    }
    void Text(const char* text) {
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(sdlWindow);
        // One byte less than the buffer is copied, so the zero from the initialisation stays as
        // terminator. Longer text would be cut, possibly inside a UTF-8 character.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        Push(event);
    }

    std::shared_ptr<VirtualClockSource> clock;
    std::unique_ptr<Scene> scene;
    GameObject* button = nullptr;
    std::string heard;
    std::unique_ptr<GameWindow> window;
    SDL_Window* sdlWindow = nullptr;
};

TEST_F(GameWindowTest, TheLeftButtonTouchesTheScreenAsAFinger) {
    enum Kind { Down, Move, Up, RightDown, RightUp };
    struct Step {
        Kind kind;
        int x, y;
    };
    // A press at 208 lifted at 212 ends 2 pixels outside the button, so no click follows. In the
    // drag the move from 160 to 170 is enough to start it and gives drag(10), 170 to 190 gives
    // drag(20), and the release then gives no click. A move of 2 across and 1 down is too small
    // for a drag and still clicks.
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* heard;
    } cases[] = {
        {"a tap clicks", {{Down, 160, 90}, {Up, 160, 90}}, "hover down up click "},
        {"a drag moves the button, not clicks it",
         {{Down, 160, 90}, {Move, 170, 90}, {Move, 190, 90}, {Up, 190, 90}},
         "hover down drag-start drag(10) drag(20) drag-end up "},
        {"a small shake is still a tap",
         {{Down, 160, 90}, {Move, 162, 91}, {Up, 162, 91}},
         "hover down up click "},
        {"lifted just off it, no click", {{Down, 208, 90}, {Up, 212, 90}}, "hover down up "},
        {"the pointer passing over touches nothing", {{Move, 150, 90}, {Move, 170, 95}}, ""},
        {"the right button is no finger", {{RightDown, 160, 90}, {RightUp, 160, 90}}, ""},
        {"a release without a press is dropped", {{Up, 160, 90}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button and one window, so the record and the pointer start afresh;
        // the leading "hover" in the expected texts counts on a pointer that is over nothing yet.
        heard.clear();
        UICamera::ResetPointer();
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Down:
                    Button(SDL_MOUSEBUTTONDOWN, step.x, step.y);
                    break;
                case Up:
                    Button(SDL_MOUSEBUTTONUP, step.x, step.y);
                    break;
                case Move:
                    Motion(step.x, step.y);
                    break;
                case RightDown:
                    Button(SDL_MOUSEBUTTONDOWN, step.x, step.y, SDL_BUTTON_RIGHT);
                    break;
                case RightUp:
                    Button(SDL_MOUSEBUTTONUP, step.x, step.y, SDL_BUTTON_RIGHT);
                    break;
            }
        }
        // The whole gesture is queued first and handled by this single call. No frame runs in
        // between, so the listeners are called while the events are pumped.
        window->PumpEvents();
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(PointerInput::held());
    }
}

TEST_F(GameWindowTest, AButtonHeldDownIsALongPress) {
    Button(SDL_MOUSEBUTTONDOWN, 160, 90);
    window->PumpEvents();
    Frame();
    EXPECT_TRUE(PointerInput::pressedThisFrame());
    // Sixty frames are one second of holding without a new event. The button has to stay pressed,
    // while pressedThisFrame must fall back to false.
    for (int i = 0; i < 60; ++i) {
        window->PumpEvents();
        Frame();
    }
    EXPECT_TRUE(PointerInput::held());
    EXPECT_FALSE(PointerInput::pressedThisFrame());
    EXPECT_EQ(UICamera::pressedObject(), button);
    Button(SDL_MOUSEBUTTONUP, 160, 90);
    window->PumpEvents();
    Frame();
    EXPECT_TRUE(PointerInput::releasedThisFrame());
    EXPECT_EQ(heard, "hover down up click ");
}

TEST_F(GameWindowTest, AResizedWindowStillTouchesWhereTheScreenShowsIt) {
    SDL_SetWindowSize(sdlWindow, 2 * kWidth, 2 * kHeight);
    window->PumpEvents();
    // The window's middle is the screen's middle; its pixel (160, 90) is the screen's (80, 45).
    Button(SDL_MOUSEBUTTONDOWN, 160, 90);
    Button(SDL_MOUSEBUTTONUP, 160, 90);
    // The window is now 640 x 360 over a 320 x 180 screen, so this pair maps to (160, 90), the
    // button's middle. The pair before it maps to (80, 45), left of and above the button, and must
    // be heard by nobody.
    Button(SDL_MOUSEBUTTONDOWN, 320, 180);
    Button(SDL_MOUSEBUTTONUP, 320, 180);
    window->PumpEvents();
    EXPECT_EQ(heard, "hover down up click ");
    // Without the scaling the first pair would click the button instead, but the last position
    // would then be (320, 180); this check tells the two apart.
    EXPECT_EQ(UICamera::lastEventPosition(), (Vector2{160, 90}));
}

TEST_F(GameWindowTest, TheWheelScrollsWhatLiesUnderThePointer) {
    // A column list beside the button: a 100 x 60 clip over rows of 100 x 60.
    GameObject* listObject = GameObject::Create("list", button->Parent());
    // The button's middle is at 160 on the screen, so the list's middle is at 60 and it covers
    // 10..110, just touching the button.
    listObject->SetLocalPosition({-100.f, 0.f, 0.f});
    auto* panel = listObject->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0.f, 0.f, 100.f, 60.f};
    listObject->AddComponent<UIScrollView>()->movement = UIScrollView::Movement::Vertical;
    GameObject* first = nullptr;
    for (int row = 0; row < 5; ++row) {
        GameObject* cell = GameObject::Create("row", listObject);
        cell->SetLocalPosition({0.f, -60.f * static_cast<float>(row), 0.f});
        cell->AddComponent<UISprite>()->SetDimensions(100, 60);
        cell->AddComponent<UICollider>();
        cell->AddComponent<UIDragScrollView>();
        if (!first) first = cell;
    }
    Frame();
    // SDL counts a notch towards the user as negative. The flipped direction reverses the sign, so
    // -1 flipped means a notch up.
    const auto wheel = [this](Sint32 notches, Uint32 direction) {
        SDL_Event event{};
        event.wheel = {.type = SDL_MOUSEWHEEL,
                       .windowID = SDL_GetWindowID(sdlWindow),
                       .y = notches,
                       .direction = direction};
        Push(event);
    };
    // The order matters, since the list is not put back between turns: the first scrolls one step,
    // the second undoes it, and the third must leave it at 0.
    const struct {
        const char* name;
        int x, y; // where the pointer stands
        Sint32 notches;
        Uint32 direction;
        float firstRowY;
    } turns[] = {
        {"a notch down over the list", 60, 90, -1, SDL_MOUSEWHEEL_NORMAL, UIScrollView::kScrollStep},
        {"a flipped notch down turns it back", 60, 90, -1, SDL_MOUSEWHEEL_FLIPPED, 0.f},
        {"over the button the list stays", 160, 90, -1, SDL_MOUSEWHEEL_NORMAL, 0.f},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.name);
        // The wheel event is given no position, so this motion is what puts the pointer over the
        // list or the button.
        Motion(turn.x, turn.y);
        wheel(turn.notches, turn.direction);
        window->PumpEvents();
        EXPECT_NEAR(first->Position().y, turn.firstRowY, 1e-3);
    }
    EXPECT_EQ(heard, "") << "the wheel is no touch";
}

TEST_F(GameWindowTest, EscapeIsTheBackKey) {
    const struct {
        const char* name;
        SDL_Keycode key;
        bool repeat;
        bool back;
    } cases[] = {
        {"Escape", SDLK_ESCAPE, false, true},
        {"the keyboard's own back key", SDLK_AC_BACK, false, true},
        {"Escape held down repeats nothing", SDLK_ESCAPE, true, false},
        {"another key", SDLK_BACKSPACE, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyInput::Reset();
        KeyDown(c.key, c.repeat);
        window->PumpEvents();
        Frame();
        EXPECT_EQ(KeyInput::downThisFrame(Key::Escape), c.back);
        // No key-up was sent, so the flag has to end with its frame by itself.
        Frame();
        EXPECT_FALSE(KeyInput::downThisFrame(Key::Escape));
    }
}

TEST_F(GameWindowTest, TypedTextGoesIntoTheSelectedFieldOnly) {
    GameObject* object = GameObject::Create("field", button);
    auto* field = object->AddComponent<UIInput>();
    Frame();
    window->PumpEvents();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no field selected, no input method";
    // Queued by hand, the text is sent even with text input off, so it must be dropped and not
    // kept for a later selection.
    Text("lost");
    window->PumpEvents();
    EXPECT_EQ(field->value(), "");

    field->isSelected(true);
    window->PumpEvents();
    EXPECT_TRUE(SDL_IsTextInputActive());
    // What an input method commits comes as one piece of UTF-8.
    Text("Zhao ");
    Text("\xE8\xB5\xB5\xE4\xBA\x91");
    window->PumpEvents();
    EXPECT_EQ(field->value(), "Zhao \xE8\xB5\xB5\xE4\xBA\x91");

    field->isSelected(false);
    window->PumpEvents();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(GameWindowTest, ClosingTheWindowIsAskedOnce) {
    window->PumpEvents();
    EXPECT_FALSE(window->closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window->PumpEvents();
    EXPECT_TRUE(window->closeRequested());
    window->ShowUntilClosed(); // returns at once: the window is already closed
}

// The frame's pixels as the window's renderer holds them, red, green, blue per pixel.
std::vector<Uint8> ReadBack(SDL_Window* window, int width, int height) {
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 3);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    // A logical size of 0 x 0 switches off the renderer's scaling, so the read covers real output
    // pixels. It is not set back afterwards.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3), 0)
        << SDL_GetError();
    return pixels;
}

TEST_F(GameWindowTest, TheWindowShowsTheFramesPixels) {
    // Four quarters of distinct colours, half transparent in one: the window shows colour only.
    Texture2D frame(kWidth, kHeight);
    // Indexed by quarter, lower half * 2 + right half: (0, 0) gives 0, red; (319, 0) gives 1,
    // green; (0, 179) gives 2, the half transparent blue; (319, 179) gives 3, white.
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0.5f}, {1, 1, 1, 1}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            frame.SetPixel(x, y, colours[(y >= kHeight / 2) * 2 + (x >= kWidth / 2)]);
    window->Present(frame);
    const std::vector<Uint8> shown = ReadBack(sdlWindow, kWidth, kHeight);
    // The corners show up a flipped or mirrored picture; (159, 89) and (160, 90), on either side
    // of the centre, show up one that is shifted by a single pixel.
    for (const auto& [x, y] : {std::pair{0, 0},
                               {kWidth - 1, 0},
                               {0, kHeight - 1},
                               {kWidth - 1, kHeight - 1},
                               {kWidth / 2 - 1, kHeight / 2 - 1},
                               {kWidth / 2, kHeight / 2}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        const Color want = frame.GetPixel(x, y);
        const Uint8* got = &shown[(static_cast<std::size_t>(y) * kWidth + x) * 3];
        EXPECT_EQ(got[0], static_cast<Uint8>(want.r * 255));
        EXPECT_EQ(got[1], static_cast<Uint8>(want.g * 255));
        // The blue quarter has alpha 0.5 but must read back as the full 255; blending it over
        // black would give about half.
        EXPECT_EQ(got[2], static_cast<Uint8>(want.b * 255));
    }
}

TEST(GameWindowOpenTest, WithoutADisplayTheWindowSaysSo) {
    // The environment belongs to the process, so these changes outlast the test. The fixture above
    // sets its own driver again in SetUp.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Asked for the X server, and left to find one: SDL would settle for showing nobody.
    for (const char* driver : {"x11", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(driver ? driver : "any driver");
        if (driver)
            setenv("SDL_VIDEODRIVER", driver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        std::string error;
        EXPECT_EQ(GameWindow::Open({.title = "test", .width = 320, .height = 180}, error), nullptr);
        EXPECT_NE(error.find("no display to open a window on"), std::string::npos) << error;
    }
}

} // namespace
} // namespace Vek::Engine
