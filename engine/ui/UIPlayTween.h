#pragma once
// Plays the tweeners of one group on a target object (and, optionally, its children)
// together, and runs its finish list once all of them have finished.

#include "engine/scene/Component.h"
#include "engine/ui/UIDefs.h"
#include "engine/ui/UITweener.h"

#include <vector>

namespace Vek::Engine {

class UIPlayTween : public CloneableComponent<UIPlayTween> {
public:
    enum class Trigger { None, OnClick };

    Ref<GameObject> tweenTarget; // own object when unset
    int tweenGroup = 0;
    Trigger trigger = Trigger::OnClick;
    UITweener::Direction playDirection = UITweener::Direction::Forward;
    bool resetOnPlay = false;
    bool includeChildren = false;
    std::vector<EventDelegate> onFinished;

    // The controller whose finish list is running.
    static UIPlayTween* current;

    void Play(bool forward);
    bool isPlaying() const { return active_ > 0; }

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    void OnTweenFinished();
    int active_ = 0;
};

} // namespace Vek::Engine
