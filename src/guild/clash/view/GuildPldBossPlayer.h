#pragma once
// One guild-mate figure of the boss scene: runs from its start point to the boss,
// turns and strikes it in a loop, shows the hit effect in a window of each strike, and
// can be knocked down and brought back.

#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <array>
#include <string>

namespace Vek::Module::GuildPlunder {

// The animator of a figure: the state it plays and the state's normalised time, which
// grows by one per loop of the state.
struct FigureAnimator {
    static constexpr float kLoopSeconds = 1.f;
    std::string state;
    float normalizedTime = 0;

    void Play(const std::string& name) {
        state = name;
        normalizedTime = 0;
    }
    void Advance(float seconds) { normalizedTime += seconds / kLoopSeconds; }
};

class GuildPldBossPlayer : public Engine::CloneableComponent<GuildPldBossPlayer, UI::MView> {
public:
    static constexpr int kFigures = 3;
    static constexpr float kRunSeconds = 3.f, kScale = 280.f;
    static constexpr float kHitFrom = 0.78f, kHitTo = 0.85f;
    static const std::array<Engine::Vector3, kFigures> startPos, endPos, startRota, endRota;

    GuildPldBossPlayer() = default;
    GuildPldBossPlayer(const GuildPldBossPlayer& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldBossPlayer"; }

    FigureAnimator anm;

    int index() const { return index_; }
    void index(int value);

    void SetPlayer(int value);
    void PlayTween();
    void OnReset();
    void OnKilled();
    void PlayAttacked(float value);

protected:
    void Update() override;

private:
    void Turn(const Engine::Vector3& degrees);
    static std::size_t Entry(int value);

    int index_ = 0;
};

} // namespace Vek::Module::GuildPlunder
