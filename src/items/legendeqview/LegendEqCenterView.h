#pragma once
// The mould window's equipment picture: the hero's equipment model placed where the
// position table puts it, lit for a legend hero and greyed otherwise, flashing its
// level-up effect when the forge level rises and at the moment of the unseal.

#include "items/legendeqview/LegendBaseView.h"

#include <string>

namespace Vek::Module::LegendEquip {

class LegendEqCenterView : public Engine::CloneableComponent<LegendEqCenterView, LegendBaseView> {
public:
    static constexpr const char* kModelPrefix = "legend_equip_";
    static constexpr int kModelRenderQueue = 3050, kModelDepthGap = 8;

    LegendEqCenterView() = default;
    LegendEqCenterView(const LegendEqCenterView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqCenterView"; }

    void setheroData(Hero::HeroVO* hero, const std::vector<std::any>& parameters) override;
    void legendEqChange(int flag) override;
    void legendEqRefineChange() override;

    void changeEquipAvatar();
    void playParticleSystem();
    void stopParticleSystem();

private:
    void LoadModel();
    void ShowModel(const std::string& name, const std::string& bytes);
};

} // namespace Vek::Module::LegendEquip
