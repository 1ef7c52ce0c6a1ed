#pragma once
// The places an Animation's clips move children to: beside an Animation on the same
// object, each move carries a child (by path) in its parent's space from its start
// place at the clip's start to its end place at the clip's end, evenly, while that clip
// plays; a move of the scale sizes the child the same way. A clip played through leaves
// its children at their end places, a stopped one leaves them where they are.
//
// Beside an Animator, the moves of a state (keyed by the state's name) carry the children
// while that state runs, placed as the frame's update reaches them, so what runs after
// the update in the frame sees them in place; a state at rest holds them at its places.
//
//   moves->moves["slide"] = {{"oldParent", {0, 0, 0}, {-300, 0, 0}}};
//   moves->moves["grow"] = {{"face", {0.5f, 0.5f, 1}, {1, 1, 1}, true}};

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <map>
#include <string>
#include <vector>

namespace Vek::Engine {

class AnimationMoves : public CloneableComponent<AnimationMoves> {
public:
    struct Move {
        std::string path;
        Vector3 from, to;
        bool scale = false; // the child's local scale rather than its place
    };

    std::string_view TypeName() const override { return "AnimationMoves"; }

    // The moves of each clip, by clip name.
    std::map<std::string, std::vector<Move>, std::less<>> moves;

    // Places the children as the animator's state stands now (after the animator was told
    // to play a state, so that what reads the places in this frame sees them).
    void FollowAnimator();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Place(const std::vector<Move>& clip, float t) const;

    bool wasPlaying_ = false;
    // The animator's state and time placed last; nothing is placed again until they change.
    bool placed_ = false;
    int placedState_ = 0;
    float placedAt_ = 0.f;
};

} // namespace Vek::Engine
