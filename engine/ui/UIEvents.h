#pragma once
// Touch targets and what they answer: colliders make an object hit-testable; the
// event listener and the button turn pointer messages into callbacks. Pointer
// messages go out as named messages: "OnPress" (bool), "OnClick", "OnDrag" (Vector2
// delta in UI units), "OnDragStart", "OnDragEnd", "OnHover" (bool).

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/UIDefs.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace Vek::Engine {

// A rectangular touch target. With `autoSize` it covers the widget on its object.
class UICollider : public CloneableComponent<UICollider> {
public:
    bool autoSize = true;
    Vector2 center{};
    Vector2 size{100.f, 100.f};

    // The target's rectangle in its object's local space.
    Rect LocalRect() const;
    // Depth that decides which target is on top: the own widget's, else the deepest
    // widget below, else 0.
    int RaycastDepth() const;
};

class UIEventListener : public CloneableComponent<UIEventListener> {
public:
    // The listener of an object, added when missing.
    static UIEventListener* Get(GameObject* object);
    // Binds the click of each child of `root` named by its path to its action, the
    // handler owned by `owner` and named for the path; missing children are skipped.
    using Clicks = std::initializer_list<std::pair<const char*, std::function<void()>>>;
    static void BindClicks(GameObject* root, Component* owner, Clicks clicks);

    UIDelegate<GameObject*> onClick;
    UIDelegate<GameObject*, bool> onPress;
    UIDelegate<GameObject*, Vector2> onDrag;
    UIDelegate<GameObject*> onDragStart;
    UIDelegate<GameObject*> onDragEnd;
    UIDelegate<GameObject*, bool> onHover;
    std::any parameter;

protected:
    void Awake() override;
};

class UIButton : public CloneableComponent<UIButton> {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // The button's click list; the crawler reads each entry's target and method.
    std::vector<EventDelegate> onClick;
    Ref<GameObject> tweenTarget; // whose widget takes the state colours; own object when unset
    // The colour of the normal state; unset, the widget's own colour from before the
    // button's first change of state.
    std::optional<Color> defaultColor;
    Color hover{0.88f, 0.78f, 0.59f, 1.f};
    Color pressed{0.72f, 0.64f, 0.47f, 1.f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.f};

    bool isEnabled() const { return enabled_; }
    void isEnabled(bool value);
    State state() const { return state_; }

    // The button being clicked while its click list runs.
    static UIButton* current;

    // A copy's tween target is the copy of the original's, not the original itself.
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    void SetState(State state);
    bool enabled_ = true;
    State state_ = State::Normal;
    std::optional<Color> ownColor_;
};

} // namespace Vek::Engine
