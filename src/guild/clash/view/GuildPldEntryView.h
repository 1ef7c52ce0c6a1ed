#pragma once
// The guild clash's entry window (menu 379), opened from the clash camp of the guild's
// camp map: the phase marks, the phase times and the way into the running phase.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

namespace Vek::Module::GuildWar {
class GuildWarCity;
}

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildPldEntryView : public Engine::CloneableComponent<GuildPldEntryView, UI::Window> {
public:
    static constexpr int kMenuId = 379;
    static constexpr int kMarks = 3, kRulePage = 14, kClosedMessage = 23;

    GuildPldEntryView() = default;
    GuildPldEntryView(const GuildPldEntryView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldEntryView"; }

    GuildPldViews* views = nullptr;

    void OnChangeStatus();
    void OnClickEnter();
    void OnClickBoss();
    void OnClickDeploy();
    void OnClickCart();
    void OnClickRule();
    void setData(GuildWar::GuildWarCity* camp);
    void Hide() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<GuildWar::GuildWarCity> city;
    Engine::Subscription statusListener_;
};

} // namespace Vek::Module::GuildPlunder
