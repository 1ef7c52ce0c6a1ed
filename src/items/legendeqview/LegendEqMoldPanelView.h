#pragma once
// The legend equipment's mould window: a head row of the heroes whose potential and step
// level reach the mould's bounds (or another player's heroes, read only), and the
// sub-views of the selected hero: the step column, the equipment picture, the stage
// panel and the five elements.

#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}
namespace Vek::Module::OtherPlayer {
class OtherPlayerInfo;
}

namespace Vek::Module::LegendEquip {

class LegendBaseView;

class LegendEqMoldPanelView : public Engine::CloneableComponent<LegendEqMoldPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 195, kNoHeroText = 281;
    using HeroList = std::vector<std::shared_ptr<Hero::HeroInfo>>;

    LegendEqMoldPanelView() = default;
    LegendEqMoldPanelView(const LegendEqMoldPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqMoldPanelView"; }

    // None: the player's heroes that reach the mould's potential and step level.
    void SetSource(const HeroList* heroes);
    void otherPlayerInfo(std::shared_ptr<OtherPlayer::OtherPlayerInfo> info);
    void OnHeadIconSelect(const std::shared_ptr<Hero::HeroInfo>& hero);

    const HeroList& heroes() const { return heroes_; }
    // The sub-views in template order.
    std::vector<LegendBaseView*> views() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::any> SubViewParameters() const;

    HeroList heroes_;
    std::shared_ptr<OtherPlayer::OtherPlayerInfo> _playerInfo;
};

} // namespace Vek::Module::LegendEquip
