#pragma once
// The staged scene of the boss window: the boss cycling through idle, hurt and attack
// poses on the clash's step counter, floating damage numbers, three guild-mate figures
// that run up and strike (one knocked down and back each cycle), and the player's own
// figure, which runs to the boss when the player attacks. The figures stand for no
// real member and the numbers are fixed.

#include "core/Hook.h"
#include "core/RandomDraw.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "guild/clash/view/GuildPldBossPlayer.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildPldBossAnm : public Engine::CloneableComponent<GuildPldBossAnm, UI::MView> {
public:
    static constexpr std::uint32_t kCycleStart = 9;
    static constexpr float kRunSeconds = 1.5f, kFigureGap = 0.35f, kOwnFigureWait = 1.2f;
    static constexpr float kHudDelay = 0.2f, kHudGap = 0.5f;

    GuildPldBossAnm() = default;
    GuildPldBossAnm(const GuildPldBossAnm& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldBossAnm"; }

    GuildPldViews* views = nullptr;
    // An engine random integer in [0, count); tests fix it.
    Core::Hook<int(int count)> random{&Core::RandomBelow};

    FigureAnimator myAnm;
    bool isEnable = false;
    std::vector<int> hurtNum;
    std::vector<Engine::Ref<GuildPldBossPlayer>> players;
    Engine::Ref<GuildPldBossPlayer> rdPlayer;

    void SetStart();
    void ChangeBossAvatar(const std::string& str);
    void OnRunAndAttack();
    void RestSelfPos();
    void OnUpdateTime(std::uint32_t laveTime);
    void PlayHudTween();
    void KillPlayer();
    void ResetPlayer();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine PlayAnimation();
    void CreateGroupPlayers();
    void OnRunStart();
    void OnRunFinish();
    void Detach();
    int Draw(int count) const;

    Engine::ListenerId counterListener_ = 0;
    Engine::Signal<std::uint32_t>* counter_ = nullptr;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::GuildPlunder
