/*
 * Interpolates children between two places or scales, driven by whichever player sits on the same
 * object. An Animator is followed in Update by matching state hashes, an Animation in LateUpdate
 * by clip name; both end in Place with a progress from 0 to 1.
 */
#include "engine/ui/AnimationMoves.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"

#include <algorithm>

namespace Vek::Engine {

void AnimationMoves::Place(const std::vector<Move>& clip, float t) const {
    for (const Move& move : clip) {
        // Paths are looked up at each placement, so a child that is absent now is skipped and
        // picked up once it exists.
        GameObject* moved = GetGameObject()->FindChild(move.path);
        if (!moved) continue;
        const Vector3 at = move.from + (move.to - move.from) * t;
        if (move.scale)
            moved->SetLocalScale(at);
        else
            moved->SetLocalPosition(at);
    }
}

void AnimationMoves::Update() { FollowAnimator(); }

void AnimationMoves::FollowAnimator() {
    const auto* animator = GetGameObject()->GetComponent<Animator>();
    if (!animator) return;
    const int state = animator->currentStateHash();
    // A held state's normalized time runs past 1; clamping makes it constant, so the check below
    // stops placing the children again.
    const float t = std::clamp(animator->normalizedTime(), 0.f, 1.f);
    if (placed_ && state == placedState_ && t == placedAt_) return;
    placed_ = true;
    placedState_ = state;
    placedAt_ = t;
    for (const auto& [name, clip] : moves)
        if (Animator::StringToHash(name) == state) Place(clip, t);
}

void AnimationMoves::LateUpdate() {
    const auto* player = GetGameObject()->GetComponent<Animation>();
    const bool playing = player && player->isPlaying();
    // The player stops itself on reaching the end, so one last placement at progress 1 follows in
    // the frame where playing turns false. A player standing at time 0 gets none.
    const bool ended = wasPlaying_ && !playing && player && player->time() > 0.f;
    wasPlaying_ = playing;
    if (!playing && !ended) return;
    // The player is not null here, since both playing and ended require it.
    const auto clip = moves.find(player->clipName);
    if (clip == moves.end()) return;
    const float t = !playing || player->clipLength <= 0.f
                        ? 1.f
                        : std::clamp(player->time() / player->clipLength, 0.f, 1.f);
    Place(clip->second, t);
}

} // namespace Vek::Engine
