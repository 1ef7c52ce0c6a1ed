#pragma once
// A finger on a window as a player's finger meets it: the window stands under a UI root
// of the screen the windows are made for, and a drag presses the screen where an object
// stands, moves over a few steps and lifts, so that the UI camera hands the touch to
// whatever takes it there (the object, a drag handle on it, or nothing).

#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace Vek::Testing {

class FingerScreen {
public:
    static constexpr float kWidth = 1280.f, kHeight = 720.f;

    FingerScreen() {
        Engine::UIRoot::SetScreenSize({kWidth, kHeight});
        Engine::UICamera::ResetPointer();
        root = Engine::GameObject::Create("UIRoot");
        root->AddComponent<Engine::UIRoot>()->manualHeight = static_cast<int>(kHeight);
        root->AddComponent<Engine::UIPanel>();
    }
    ~FingerScreen() { Engine::UICamera::ResetPointer(); }
    FingerScreen(const FingerScreen&) = delete;
    FingerScreen& operator=(const FingerScreen&) = delete;

    // Puts the window under the root, where the camera sees it.
    Engine::GameObject* Hold(Engine::GameObject* window) const {
        if (window) window->SetParent(root, false);
        return window;
    }

    static Engine::Vector2 ScreenOf(const Engine::GameObject* object) {
        return Engine::UICamera::WorldToScreen(object->Position());
    }

    // How far the dragged object moved on the screen: while the finger still held it,
    // and once the finger was lifted (a list that fits its view springs back).
    struct Stroke {
        Engine::Vector2 held, lifted;
    };

    // Drags from where `object` stands by `by` screen pixels (y grows downwards).
    static Stroke Drag(const Engine::GameObject* object, Engine::Vector2 by) {
        constexpr int kSteps = 5;
        const Engine::Vector2 from = ScreenOf(object);
        const auto movedSince = [&from, object] {
            const Engine::Vector2 at = ScreenOf(object);
            return Engine::Vector2{at.x - from.x, at.y - from.y};
        };
        Engine::UICamera::Press(from);
        for (int step = 1; step <= kSteps; ++step) {
            const float part = static_cast<float>(step) / kSteps;
            Engine::UICamera::Move({from.x + by.x * part, from.y + by.y * part});
        }
        Stroke stroke;
        stroke.held = movedSince();
        Engine::UICamera::Release({from.x + by.x, from.y + by.y});
        stroke.lifted = movedSince();
        return stroke;
    }

    Engine::GameObject* root = nullptr;
};

} // namespace Vek::Testing
