/*
 * Shifts the HUD's boards outwards by half the width the screen has beyond the container, less the
 * notch margin, using a fixed table of paths and sides.
 */
#include "hud/HudSides.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace Vek::Module::MainUI {
namespace {

// The boards and areas by their paths under the HUD window, with the side each keeps to.
struct HudSide {
    const char* path;
    float side; // -1 left, 1 right
};
constexpr HudSide kHudSides[] = {
    {"Container/UserBoard", -1.f},
    {"Container/MenuBoard/Left", -1.f},
    {"Container/MenuBoard/BottomLeft", -1.f},
    {"Container/MenuBoard/ChatStrip", -1.f},
    {"Container/MenuBoard/DebugEntry", -1.f},
    {"Container/MoneyBoard", 1.f},
    {"Container/MenuBoard/TopRight", 1.f},
    {"Container/MenuBoard/Right", 1.f},
    {"Container/MenuBoard/Bottom", 1.f},
    {"Container/MenuBoard/HideButton", 1.f},
};
constexpr const char* kContainerPath = "Container";

} // namespace

void KeepToScreenSides(Engine::GameObject& hud, float viewWidth, float notchMargin) {
    const auto* container = hud.GetComponentAt<Engine::UIWidget>(kContainerPath);
    if (!container) return;
    // With a view 1600 wide, a container of 1280 and a margin of 40 this is 120: left boards move
    // by -120, right ones by +120. A negative result moves them inwards.
    const float shift = (viewWidth - static_cast<float>(container->width())) / 2.f - notchMargin;
    if (shift == 0.f) return;
    for (const HudSide& row : kHudSides) {
        Engine::GameObject* board = hud.FindChild(row.path);
        if (!board) continue;
        const Engine::Vector3 by{row.side * shift, 0.f, 0.f};
        board->SetLocalPosition(board->LocalPosition() + by);
        // The tween plays between fixed local positions, so both ends need the same offset, or
        // folding would pull the board back to its unshifted place.
        if (auto* fold = board->GetComponent<Engine::TweenPosition>()) {
            fold->from = fold->from + by;
            fold->to = fold->to + by;
        }
    }
}

} // namespace Vek::Module::MainUI
