/*
 * Both detectors turn widget messages into callbacks. LongPressedHandler times a press in a
 * coroutine and leaves the time in meTime_, which OnClick reads to tell a click from a long press.
 * DragTrigger adds up movement between press and release and judges the sum.
 */
#include "widgets/controls/PressControls.h"

#include "core/Debugger.h"
#include "engine/time/Time.h"

#include <any>

namespace Vek::Module::Widgets {

using Engine::MessageArgument;

void LongPressedHandler::Awake() {
    RegisterMessage("OnPress", [this](const std::any& a) { OnPress(MessageArgument(a, false)); });
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
}

void LongPressedHandler::OnPress(bool pressed) {
    if (pressed) {
        Core::Debugger::Log("OnPress isDown");
        meTime_ = 0.f;
        if (OnPressDownHandler) OnPressDownHandler();
        // An earlier hold still waiting for its next frame would add to the same meTime_ and could
        // fire the long press twice.
        StopRoutine(hold_);
        hold_ = StartRoutine(Hold());
        return;
    }
    Core::Debugger::Log("OnPress isUp");
    if (OnPressUpHandler) OnPressUpHandler();
    isLongPressed_ = false;
}

Engine::Routine LongPressedHandler::Hold() {
    // True from the start of the press, not after gapTime; release clears it and so ends the loop.
    isLongPressed_ = true;
    while (true) {
        co_await Engine::NextFrame{};
        if (!isLongPressed_) co_return;
        meTime_ += Engine::Time::DeltaTime();
        if (meTime_ >= gapTime) {
            if (OnLongPressHandler) OnLongPressHandler();
            co_return;
        }
    }
}

void LongPressedHandler::OnClick() {
    if (meTime_ >= gapTime) {
        Core::Debugger::Log("Long Press");
        return;
    }
    Core::Debugger::Log("OnClick");
    if (OnClickHandler) OnClickHandler();
}

void DragTrigger::Awake() {
    RegisterMessage("OnPress", [this](const std::any& a) { OnPress(MessageArgument(a, false)); });
    RegisterMessage("OnDrag", [this](const std::any& a) { OnDrag(MessageArgument(a, Engine::Vector2{})); });
}

void DragTrigger::OnPress(bool pressed) {
    if (pressed) {
        draging_ = true;
        delta_ = {};
        return;
    }
    if (!draging_) return;
    draging_ = false;
    // Steps of 6 and 5 sum to 11 and count as a swipe right; exactly 10 counts as neither.
    if (delta_.x > kThreshold)
        Engine::ExecuteAll(OnDragRight);
    else if (delta_.x < -kThreshold)
        Engine::ExecuteAll(OnDragLeft);
}

void DragTrigger::OnDrag(Engine::Vector2 d) {
    if (!draging_) return;
    delta_.x += d.x;
    delta_.y += d.y;
}

} // namespace Vek::Module::Widgets
