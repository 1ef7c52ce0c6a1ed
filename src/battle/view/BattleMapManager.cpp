/*
 * Polls the world positions of two screen corners and sizes the camera again when either differs
 * from the last pair. The pair is stored before the sizing, and a new size moves the corners
 * itself, so the next poll sizes once more, finds the same value and logs nothing. With a map
 * control set, the size comes from there and the local rule is skipped.
 */
#include "battle/view/BattleMapManager.h"

#include "battle/view/BattleMapControl.h"
#include "core/Debugger.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIRoot.h"

#include <cstdio>
#include <string>

namespace Vek::Module::Battle {

namespace {
// A size as a short decimal ("7.875").
std::string ShownSize(float size) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(size));
    return text;
}
} // namespace

void BattleMapManager::Start() {
    if (MainCamera == nullptr) return;
    Measure(initialVectorBottomLeft, initialVectorTopRight);
    SetCameraSize();
}

void BattleMapManager::Measure(Engine::Vector3& bottomLeft, Engine::Vector3& topRight) const {
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    // Uses MainCamera without a test; Start and Watch both return early when it is null.
    bottomLeft = MainCamera->ScreenToWorldPoint({0.0f, 0.0f, kCornerDepth});
    topRight = MainCamera->ScreenToWorldPoint({screen.x, screen.y, kCornerDepth});
}

void BattleMapManager::Watch() {
    if (MainCamera == nullptr) return;
    Measure(UpdatedVectorBottomLeft, UpdatedVectorTopRight);
    if (UpdatedVectorBottomLeft == initialVectorBottomLeft && UpdatedVectorTopRight == initialVectorTopRight)
        return;
    initialVectorBottomLeft = UpdatedVectorBottomLeft;
    initialVectorTopRight = UpdatedVectorTopRight;
    // The corners also move with the camera; only a new size is news.
    const float before = MainCamera->orthographicSize;
    SetCameraSize();
    if (MainCamera->orthographicSize == before) return;
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    Core::Debugger::Log("BattleMapManager: the screen is now " + std::to_string(static_cast<int>(screen.x)) +
                        "x" + std::to_string(static_cast<int>(screen.y)) + "; the camera's size is " +
                        ShownSize(MainCamera->orthographicSize));
}

void BattleMapManager::SetCameraSize() {
    if (MainCamera == nullptr) return;
    if (BattleMapControl* control = mapControl.Get()) {
        control->SetCameraSize();
        return;
    }
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : kDesignAspect;
    // At 1920 by 1080 this gives 1.5 / 1.778 * 8 = 6.75, and 6.75 * 1.778 * 2 is the fixed width
    // of 24.
    MainCamera->orthographicSize = aspect <= kDesignAspect ? kBaseSize : kDesignAspect / aspect * kBaseSize;
}

} // namespace Vek::Module::Battle
