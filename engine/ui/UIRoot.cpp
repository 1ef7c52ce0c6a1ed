/*
 * Keeps a registry of roots and one screen size shared by them all, from which each root derives
 * its scale through its own height.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace Vek::Engine {
namespace {
std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> roots;
    return roots;
}
Vector2 gScreen{1136.f, 640.f};
} // namespace

UIRoot::~UIRoot() { std::erase(Roots(), this); }

const std::vector<UIRoot*>& UIRoot::list() { return Roots(); }

Vector2 UIRoot::ScreenSize() { return gScreen; }
void UIRoot::SetScreenSize(Vector2 pixels) { gScreen = pixels; }

float UIRoot::pixelSizeAdjustment() const {
    // With an active height of 640, a screen of 2272 by 1280 gives 0.5 and a view of 1136 by 640.
    // A zero height gives 1 instead of a division by zero.
    return gScreen.y > 0.f ? static_cast<float>(activeHeight()) / gScreen.y : 1.f;
}

Vector2 UIRoot::ViewSize() const {
    float adjust = pixelSizeAdjustment();
    return {gScreen.x * adjust, gScreen.y * adjust};
}

void UIRoot::Awake() {
    if (std::find(Roots().begin(), Roots().end(), this) == Roots().end()) Roots().push_back(this);
}

void UIRoot::OnDestroy() { std::erase(Roots(), this); }

} // namespace Vek::Engine
