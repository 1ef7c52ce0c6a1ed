#pragma once
// A drag handler: the pointer's drags on its object move a target (a map larger than the
// screen, say) in the target's parent space. Restricted within a panel, the target never
// moves so far that its content rectangle uncovers the panel's region. On release the
// target glides on with the drag's momentum, slower each frame, until a press stops it;
// with the spring, a drag may pull the content past the edge and it springs back inside
// on release.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {

class UIPanel;
class UIWidget;

class UIDragObject : public CloneableComponent<UIDragObject> {
public:
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    // The glide left is multiplied by this each second it runs (or the finger holds still).
    static constexpr float kMomentumDecayPerSecond = 0.0001f;
    // A glide shorter than this (UI units) has ended.
    static constexpr float kMomentumStop = 0.01f;
    static constexpr float kSpringStrength = 13.f;

    Ref<GameObject> target; // the moved object; the component's own object when unset
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // How far the target glides after the release, in percent of the last drag's step
    // (200: twice as far as the finger's last move, the glide included).
    float momentumAmount = 35.f;
    bool restrictWithinPanel = false;
    Ref<UIWidget> contentRect; // must keep covering the panel's region; the target's widget when unset
    Ref<UIPanel> panelRegion;  // the panel whose region stays covered; the one above the target when unset

    GameObject* Target() const;
    // The glide still ahead of the target, in its parent's space.
    Vector3 Momentum() const { return momentum_; }

    // Pointer input: the press holds the target (a glide stops), the release lets it glide.
    void Press(bool pressed);
    // A drag of `delta` UI units.
    void Drag(Vector2 delta);

    // A copy's references point at the copies of what the original's pointed at.
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // The move, in the target's parent space, that brings the content back over the region.
    Vector3 RestrictOffset() const;
    // Moves the target, then pulls it back inside when `restrict`; answers the pull.
    Vector3 MoveTarget(Vector3 move, bool restrict);

    Vector3 momentum_{};
    bool pressed_ = false;
};

} // namespace Vek::Engine
