#pragma once
// The two counting tweens of a guild level bar, "common" and "senior": on the child of each
// name, a progress tweener that drives the bar and a tween player that starts it.

#include "engine/scene/GameObject.h"
#include "guild/view/GuildViewKit.h"
#include "widgets/effects/TweenPlayerEx.h"
#include "widgets/effects/TweenerEx.h"

#include <array>
#include <cstddef>

namespace Vek::Module::Guild {

class LevelBarTweens {
public:
    static constexpr float kSeconds = 0.6f;

    void Attach(Engine::GameObject* root, Engine::GameObject* bar) {
        static constexpr const char* kNames[] = {"common", "senior"};
        for (std::size_t kind = 0; kind < players_.size(); ++kind)
            if (Engine::GameObject* holder = ChildAt(root, kNames[kind])) {
                auto* tween = holder->AddComponent<TweenEx::ProgressTweenerEx>();
                tween->duration = kSeconds;
                if (bar) tween->targets = {bar};
                tweens_[kind] = tween;
                players_[kind] = holder->AddComponent<TweenEx::TweenPlayerEx>();
            }
    }
    // Beside each bar tween, an effect tweener that stretches the holder's child "effect"
    // over the part of the bar the value fills, played by the same player.
    void AttachEffects(Engine::GameObject* root) {
        static constexpr const char* kNames[] = {"common", "senior"};
        for (std::size_t kind = 0; kind < effects_.size(); ++kind)
            if (Engine::GameObject* holder = ChildAt(root, kNames[kind]))
                if (Engine::GameObject* effect = ChildAt(holder, "effect")) {
                    auto* tween = holder->AddComponent<TweenEx::PETweenerEx>();
                    tween->duration = kSeconds;
                    tween->targets = {effect};
                    effects_[kind] = tween;
                }
    }
    // Kind 0 is "common", 1 "senior"; none for another kind or one the template lacks.
    TweenEx::ProgressTweenerEx* Tween(std::size_t kind) const {
        return kind < tweens_.size() ? tweens_[kind].Get() : nullptr;
    }
    TweenEx::PETweenerEx* Effect(std::size_t kind) const {
        return kind < effects_.size() ? effects_[kind].Get() : nullptr;
    }
    TweenEx::TweenPlayerEx* Player(std::size_t kind) const {
        return kind < players_.size() ? players_[kind].Get() : nullptr;
    }

private:
    std::array<Engine::Ref<TweenEx::TweenPlayerEx>, 2> players_{};
    std::array<Engine::Ref<TweenEx::ProgressTweenerEx>, 2> tweens_{};
    std::array<Engine::Ref<TweenEx::PETweenerEx>, 2> effects_{};
};

} // namespace Vek::Module::Guild
