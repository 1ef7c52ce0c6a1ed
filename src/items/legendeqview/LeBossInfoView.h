#pragma once
// A legend boss's info window (menu 194), opened from its cell with the boss row and
// hero: the boss's head, name and description, its rewards, and the fight button, or
// for a boss already won the sweep button with the number of battles.

#include "engine/inject/Signal.h"
#include "items/legendeq/LegendEqTables.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Module::Hero {
class HeroInfo;
}
namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::LegendEquip {

class LeBossInfoView : public Engine::CloneableComponent<LeBossInfoView, UI::Window> {
public:
    static constexpr int kMenuId = 194, kNameJoinText = 128;
    static constexpr float kRewardX = -132.f, kRewardStep = 85.f, kRewardY = -66.f;

    LeBossInfoView() = default;
    LeBossInfoView(const LeBossInfoView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LeBossInfoView"; }

    void setData(const LegendEqBossConfig* config, std::shared_ptr<Hero::HeroInfo> hero);
    void updateView();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const LegendEqBossConfig* _config = nullptr;
    std::shared_ptr<Hero::HeroInfo> _hero;
    Engine::Ref<Widgets::CountField> count_; // on a child, which may be freed before this window
    Engine::Subscription resultListener_;
};

} // namespace Vek::Module::LegendEquip
