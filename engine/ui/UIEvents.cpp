/*
 * Measures touch targets and turns named pointer messages into callbacks. UICollider gives a
 * target's rectangle and depth; UIEventListener passes each message on, with its own object, to
 * the delegate of that kind; UIButton keeps a state, which SetState turns into a widget colour,
 * and runs its click list. The handlers are registered in Awake but read the delegates when a
 * message comes, so callbacks may be set later.
 */
#include "engine/ui/UIEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace Vek::Engine {

Rect UICollider::LocalRect() const {
    const GameObject* self = GetGameObject();
    if (autoSize && self)
        if (const UIWidget* widget = self->GetComponent<UIWidget>()) {
            std::array<Vector3, 4> c = widget->localCorners();
            return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
        }
    // Centre (10, 0) with size (100, 100) gives a bottom-left corner at (-40, -50).
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

int UICollider::RaycastDepth() const {
    const GameObject* self = GetGameObject();
    if (!self) return 0;
    if (const UIWidget* widget = self->GetComponent<UIWidget>()) return widget->depth();
    std::vector<UIWidget*> below = self->GetComponentsInChildren<UIWidget>();
    int depth = 0;
    // Starts from the first widget rather than from 0, so depths of -5 and -3 give -3.
    for (std::size_t i = 0; i < below.size(); ++i)
        depth = i == 0 ? below[i]->depth() : std::max(depth, below[i]->depth());
    return depth;
}

UIEventListener* UIEventListener::Get(GameObject* object) {
    if (!object) return nullptr;
    if (UIEventListener* listener = object->GetComponent<UIEventListener>()) return listener;
    return object->AddComponent<UIEventListener>();
}

void UIEventListener::BindClicks(GameObject* root, Component* owner, Clicks clicks) {
    if (!root) return;
    for (const auto& [path, action] : clicks)
        if (GameObject* button = root->FindChild(path))
            Get(button)->onClick = {[call = action](GameObject*) { call(); }, owner, path};
}

void UIEventListener::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) { onClick(GetGameObject()); });
    RegisterMessage("OnPress",
                    [this](const std::any& a) { onPress(GetGameObject(), MessageArgument(a, false)); });
    RegisterMessage("OnDrag",
                    [this](const std::any& a) { onDrag(GetGameObject(), MessageArgument(a, Vector2{})); });
    RegisterMessage("OnDragStart", [this](const std::any&) { onDragStart(GetGameObject()); });
    RegisterMessage("OnDragEnd", [this](const std::any&) { onDragEnd(GetGameObject()); });
    RegisterMessage("OnHover",
                    [this](const std::any& a) { onHover(GetGameObject(), MessageArgument(a, false)); });
}

UIButton* UIButton::current = nullptr;

void UIButton::isEnabled(bool value) {
    enabled_ = value;
    // Enabling goes back to Normal even under a hovering pointer; the hover colour waits for the
    // next message.
    SetState(value ? State::Normal : State::Disabled);
}

void UIButton::SetState(State state) {
    state_ = state;
    GameObject* target = tweenTarget ? tweenTarget.Get() : GetGameObject();
    UIWidget* widget = target ? target->GetComponent<UIWidget>() : nullptr;
    if (!widget) return;
    // The widget's own colour is its normal state's, unless the button names another.
    if (!ownColor_) ownColor_ = widget->color;
    const Color normal = defaultColor.value_or(*ownColor_);
    const Color& c = state == State::Hover      ? hover
                     : state == State::Pressed  ? pressed
                     : state == State::Disabled ? disabledColor
                                                : normal;
    // The widget keeps its own alpha, so a change of state does not undo a fade.
    widget->color = {c.r, c.g, c.b, widget->color.a};
}

void UIButton::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) {
        // A click needs both flags, the button's own and the component's; the colour handlers
        // below look only at the first.
        if (!enabled_ || !Enabled()) return;
        // A click list may click another button: when that one is done, the outer button is
        // current again.
        UIButton* previous = current;
        current = this;
        ExecuteAll(onClick);
        current = previous;
    });
    RegisterMessage("OnPress", [this](const std::any& a) {
        if (enabled_) SetState(MessageArgument(a, false) ? State::Pressed : State::Normal);
    });
    RegisterMessage("OnHover", [this](const std::any& a) {
        if (enabled_) SetState(MessageArgument(a, false) ? State::Hover : State::Normal);
    });
}

void UIButton::RemapReferences(const CloneMap& map) {
    if (GameObject* target = tweenTarget.Get()) tweenTarget = map.Map(target);
    // A copy learns its own widget's colour: the copy may be tinted otherwise.
    ownColor_.reset();
}

} // namespace Vek::Engine
