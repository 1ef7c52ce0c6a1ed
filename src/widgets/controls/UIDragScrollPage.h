#pragma once
// A drag pager: a horizontal drag turns one page, and the container slides toward the
// page's fixed position. Page cells on the contents let drags that start on them turn
// pages too.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Widgets {

// The drag marks of one press, and the page step they give on release.
struct PageDrag {
    bool isPressed = false;
    bool isDraged = false;
    bool isDragRight = false;
    bool isDragLeft = false;

    void Mark(float deltaX, float threshold);
    // Right lowers the page, left raises it; both cancel out.
    int Step() const { return (isDragLeft ? 1 : 0) - (isDragRight ? 1 : 0); }
    void Clear() { isDraged = isDragRight = isDragLeft = false; }
};

class UIDragScrollPage : public Engine::CloneableComponent<UIDragScrollPage> {
public:
    int pageId = 0;
    std::vector<Engine::Vector3> targetPoints;
    float multiple = 1.f;
    Engine::UIWidget* scrollContainer = nullptr;

    bool IsPressed() const { return drag_.isPressed; }
    bool IsDraged() const { return drag_.isDraged; }
    float GapTime() const { return gapTime; }
    void GapTime(float value) { gapTime = value; }
    // The drag threshold of the page cells.
    float GapDist() const { return gapDist; }
    void GapDist(float value) { gapDist = value; }

    void OnPress(bool pressed);
    void OnDrag(Engine::Vector2 delta);
    void OnClick() { drag_.isDraged = false; }
    // The page after `step`, kept inside the target points when there are any.
    void TurnPage(int step);

protected:
    void Awake() override;
    void Update() override;

private:
    // A drag of the pager itself turns a page past this horizontal delta.
    static constexpr float kDragThreshold = 0.5f;

    PageDrag drag_;
    float gapTime = 0.2f;
    float gapDist = 0.5f;
};

class UIDragScrollPageCell : public Engine::CloneableComponent<UIDragScrollPageCell> {
public:
    UIDragScrollPage* mScrollPage = nullptr;

    void OnPress(bool pressed);
    void OnDrag(Engine::Vector2 delta);
    void OnClick() { drag_.isDraged = false; }

protected:
    void Awake() override;

private:
    PageDrag drag_;
};

} // namespace Vek::Module::Widgets
