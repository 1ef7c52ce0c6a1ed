/*
 * Turns pages by dragging and slides the container toward the chosen page's target point. Pager
 * and cells each keep their own PageDrag: a press opens it, drags leave marks in it, and the
 * release turns them into one step for TurnPage. That only changes pageId; Update does the moving,
 * a little each frame.
 */
#include "widgets/controls/UIDragScrollPage.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIDefs.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <any>

namespace Vek::Module::Widgets {

using Engine::MessageArgument;
using Engine::Vector2;

void PageDrag::Mark(float deltaX, float threshold) {
    isDraged = true;
    // Compares the delta of a single message, not a sum, and a delta equal to the threshold does
    // not count. Marks stay until release, so many drags in one direction still turn one page.
    if (deltaX > threshold)
        isDragRight = true;
    else if (deltaX < -threshold)
        isDragLeft = true;
}

namespace {
template <class Control>
void RegisterPointer(Control& control) {
    control.RegisterMessage("OnPress",
                            [&control](const std::any& a) { control.OnPress(MessageArgument(a, false)); });
    control.RegisterMessage("OnDrag",
                            [&control](const std::any& a) { control.OnDrag(MessageArgument(a, Vector2{})); });
    control.RegisterMessage("OnClick", [&control](const std::any&) { control.OnClick(); });
}
} // namespace

void UIDragScrollPage::Awake() {
    pageId = 0;
    scrollContainer = GetComponent<Engine::UIWidget>();
    RegisterPointer(*this);
}

void UIDragScrollPage::Update() {
    // A pageId without a target point leaves the container where it is.
    if (!scrollContainer || pageId < 0 || pageId >= static_cast<int>(targetPoints.size())) return;
    Engine::GameObject* moved = scrollContainer->GetGameObject();
    // Each frame covers a share of the remaining way, so the slide slows as it nears the page:
    // 0.02 seconds at multiple 1 cover 2 percent. The upper clamp prevents overshooting after a
    // long frame.
    const float t = std::clamp(Engine::Time::DeltaTime() * multiple, 0.f, 1.f);
    const Engine::Vector3 from = moved->LocalPosition();
    moved->SetLocalPosition(from + (targetPoints[static_cast<std::size_t>(pageId)] - from) * t);
}

void UIDragScrollPage::OnDrag(Vector2 delta) {
    if (drag_.isPressed) drag_.Mark(delta.x, kDragThreshold);
}

void UIDragScrollPage::TurnPage(int step) {
    pageId += step;
    // Without target points the number is not limited and may turn negative.
    if (!targetPoints.empty()) pageId = std::clamp(pageId, 0, static_cast<int>(targetPoints.size()) - 1);
}

void UIDragScrollPage::OnPress(bool pressed) {
    if (!pressed) {
        // The step has to be read before Clear wipes the marks.
        TurnPage(drag_.Step());
        drag_.Clear();
    }
    drag_.isPressed = pressed;
}

void UIDragScrollPageCell::Awake() {
    // A pager assigned beforehand is kept; otherwise the nearest one is sought from the parent
    // upwards.
    if (!mScrollPage && GetGameObject()->Parent())
        mScrollPage = GetGameObject()->Parent()->GetComponentInParent<UIDragScrollPage>();
    RegisterPointer(*this);
}

void UIDragScrollPageCell::OnDrag(Vector2 delta) {
    // Cells use the pager's adjustable GapDist, while the pager's own drags use a fixed threshold.
    if (drag_.isPressed && mScrollPage) drag_.Mark(delta.x, mScrollPage->GapDist());
}

void UIDragScrollPageCell::OnPress(bool pressed) {
    if (!pressed) {
        if (mScrollPage) mScrollPage->TurnPage(drag_.Step());
        drag_.Clear();
    }
    drag_.isPressed = pressed;
}

} // namespace Vek::Module::Widgets
