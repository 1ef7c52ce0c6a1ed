/*
 * Picks the tweeners of one group, hooks into the finish list of each and counts them down as they
 * end; the hook that brings the count to zero runs this component's own finish list. If no tweener
 * matches, the count is zero from the start and the list does not run.
 */
#include "engine/ui/UIPlayTween.h"

#include "engine/scene/GameObject.h"

namespace Vek::Engine {

UIPlayTween* UIPlayTween::current = nullptr;

void UIPlayTween::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) {
        if (trigger == Trigger::OnClick && Enabled()) Play(true);
    });
}

void UIPlayTween::Play(bool forward) {
    GameObject* target = tweenTarget ? tweenTarget.Get() : GetGameObject();
    if (!target) return;
    std::vector<UITweener*> tweens = includeChildren ? target->GetComponentsInChildren<UITweener>(true)
                                                     : target->GetComponents<UITweener>();
    // A reversed controller turns Play(false) into forward play. Toggle ignores the argument and
    // resetOnPlay alike.
    if (playDirection == UITweener::Direction::Reverse) forward = !forward;
    std::erase_if(tweens, [this](const UITweener* t) { return t->tweenGroup != tweenGroup; });
    // Count them all before any plays: a zero-length tween finishes inside Play.
    active_ = static_cast<int>(tweens.size());
    Ref<Component> self(this);
    for (UITweener* tween : tweens) {
        // One finish hook per tween; a replay does not stack a second one.
        std::erase_if(tween->onFinished, [this](const EventDelegate& d) {
            return d.target.Get() == this && d.methodName == "OnTweenFinished";
        });
        // The hook stays on the tweener after this run, so it checks that the component still
        // exists before using it.
        tween->onFinished.push_back(EventDelegate(
            [self, this] {
                if (self) OnTweenFinished();
            },
            this, "OnTweenFinished"));
    }
    // A second loop, so that every hook is in place before the first tweener can finish.
    for (UITweener* tween : tweens) {
        if (playDirection == UITweener::Direction::Toggle) {
            tween->Toggle();
            continue;
        }
        if (resetOnPlay) tween->ResetToBeginning();
        tween->Play(forward);
    }
}

void UIPlayTween::OnTweenFinished() {
    // With three tweeners the count goes 3, 2, 1, 0 and only the third call gets past here; a
    // finish that arrives at zero is ignored.
    if (active_ <= 0 || --active_ > 0) return;
    UIPlayTween* previous = current;
    current = this;
    ExecuteAll(onFinished);
    current = previous;
}

void UIPlayTween::RemapReferences(const CloneMap& map) {
    if (GameObject* target = tweenTarget.Get()) tweenTarget = map.Map(target);
}

} // namespace Vek::Engine
