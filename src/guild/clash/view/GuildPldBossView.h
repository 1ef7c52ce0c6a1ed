#pragma once
// The guild clash's boss window (menu 371), over the main bar in the boss phase: the
// staged boss scene, the attack button, and the ways to the member ranking and the
// boss reward list.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;
class GuildPldBossAnm;

class GuildPldBossView : public Engine::CloneableComponent<GuildPldBossView, UI::Window> {
public:
    static constexpr int kMenuId = 371;
    static constexpr int kPhaseOverMessage = 1232;
    static constexpr std::uint32_t kBossDamageRank = 0;

    GuildPldBossView() = default;
    GuildPldBossView(const GuildPldBossView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldBossView"; }

    GuildPldViews* views = nullptr;

    void OnUpdateBossInfo();
    void updateState();
    void OnClickAttack();
    void OnClickRank();
    void OnClickReward();
    void OnClickHide();
    GuildPldBossAnm* anm() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::GuildPlunder
