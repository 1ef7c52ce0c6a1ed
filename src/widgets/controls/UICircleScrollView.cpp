/*
 * Steps a ring of items by dragging and hands clicks to the card under the pointer. Start fills
 * the slots from the items unless they are already set. Drag messages add up to a distance that
 * triggers Step, which changes the offset and calls move; move tells each item its slot and then
 * raises OffChange. Update only passes the speed factor on, leaving the motion to the items.
 */
#include "widgets/controls/UICircleScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDefs.h"
#include "engine/ui/UIEvents.h"

#include <any>
#include <cmath>

namespace Vek::Module::Widgets {

void UICircleScrollView::Awake() {
    RegisterMessage("OnPress", [this](const std::any& a) { OnPress(Engine::MessageArgument(a, false)); });
    RegisterMessage("OnDrag",
                    [this](const std::any& a) { OnDrag(Engine::MessageArgument(a, Engine::Vector2{})); });
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
}

void UICircleScrollView::initData() {
    if (items.empty() || !datas.empty()) return;
    // A null item still adds a null slot, so that items and datas keep matching indices.
    for (ICircleScrollItem* item : items) datas.push_back(item ? item->data() : nullptr);
}

void UICircleScrollView::Update() {
    for (ICircleScrollItem* item : items)
        if (item) item->OnUpdate(multiple);
}

void UICircleScrollView::OnPress(bool pressed) { isPressed_ = pressed; }

void UICircleScrollView::OnDrag(Engine::Vector2 delta) {
    if (!isPressed_) return;
    delta_ += delta.x;
    // Within half a unit of zero the last direction stands. A step needs more than kDragStep, so
    // one direction is set by then.
    if (delta_ > 0.5f) {
        isDragRight_ = true;
        isDragLeft_ = false;
    } else if (delta_ < -0.5f) {
        isDragLeft_ = true;
        isDragRight_ = false;
    }
    if (std::abs(delta_) > kDragStep) {
        // The distance is used up even if Step refuses because of its time limit; deltas of 3 and
        // 2 make 5, pass 4 and start again from 0.
        delta_ = 0.f;
        Step();
    }
}

void UICircleScrollView::Step() {
    const double now = Engine::Time::RealtimeSinceStartup();
    // The last step time starts at minus infinity, so the first step passes.
    if (now - t_ < kStepSeconds) return;
    t_ = now;
    const int count = static_cast<int>(items.size());
    if (isDragRight_)
        --off;
    else if (isDragLeft_)
        ++off;
    if (off > count)
        off = 0;
    else if (off < 0)
        off = count - 1;
    move(off);
}

void UICircleScrollView::OnClick() {
    const double now = Engine::Time::RealtimeSinceStartup();
    if (now - _time < kClickSeconds) return;
    // The time is taken before the search, so a click that finds no card also blocks the next ones
    // for kClickSeconds.
    _time = now;
    const std::vector<Engine::GameObject*> hits =
        Engine::UICamera::RaycastAll(Engine::UICamera::lastEventPosition());
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        Engine::GameObject* object = *hit;
        if (object == GetGameObject() || !object->ActiveInHierarchy() ||
            !object->GetComponent<Engine::UIEventListener>())
            continue;
        object->BroadcastMessage("OnClick");
        return;
    }
}

void UICircleScrollView::move(int offset) {
    const int count = static_cast<int>(std::min(items.size(), datas.size()));
    if (count == 0) return;
    // The second modulo brings negative values into range: with five slots, -1 becomes 4.
    auto wrap = [count](int v) { return ((v % count) + count) % count; };
    for (int i = 0; i < count; ++i)
        if (ICircleScrollItem* item = items[static_cast<std::size_t>(i)])
            item->MoveTo(datas[static_cast<std::size_t>(wrap(offset + i))], wrap(count - offset));
    OffChange();
}

} // namespace Vek::Module::Widgets
