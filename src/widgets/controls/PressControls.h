#pragma once
// Press and drag detectors: a long press apart from a click, and a horizontal swipe.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/UIDefs.h"

#include <functional>
#include <vector>

namespace Vek::Module::Widgets {

class LongPressedHandler : public Engine::CloneableComponent<LongPressedHandler> {
public:
    std::function<void()> OnClickHandler;
    std::function<void()> OnLongPressHandler;
    std::function<void()> OnPressDownHandler;
    std::function<void()> OnPressUpHandler;
    float gapTime = 0.2f;

    bool isLongPressed() const { return isLongPressed_; }
    float meTime() const { return meTime_; }

    void OnPress(bool pressed);
    void OnClick();

protected:
    void Awake() override;

private:
    Engine::Routine Hold();

    bool isLongPressed_ = false;
    float meTime_ = 0.f;
    Engine::RoutineHandle hold_;
};

class DragTrigger : public Engine::CloneableComponent<DragTrigger> {
public:
    // A swipe must go further than this to count.
    static constexpr float kThreshold = 10.f;

    std::vector<Engine::EventDelegate> OnDragLeft;
    std::vector<Engine::EventDelegate> OnDragRight;

    void OnPress(bool pressed);
    void OnDrag(Engine::Vector2 d);

protected:
    void Awake() override;

private:
    bool draging_ = false;
    Engine::Vector2 delta_{};
};

} // namespace Vek::Module::Widgets
