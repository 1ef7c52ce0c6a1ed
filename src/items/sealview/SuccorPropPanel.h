#pragma once
// The assisting hero's card in the succor window: the hero, its unit type and job, the
// main hero it assists, its attributes rebuilt from the pair and its battle points.

#include "engine/scene/Component.h"

namespace Vek::Module::Seal {

class SuccorHeroVO;

class SuccorPropPanel : public Engine::CloneableComponent<SuccorPropPanel> {
public:
    static constexpr float kBattleGap = 10.f;

    SuccorPropPanel() = default;
    SuccorPropPanel(const SuccorPropPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SuccorPropPanel"; }

    void ResetSuccorHero(SuccorHeroVO* pair);
    // `first`: shown plainly; later fills roll the changed values.
    void RefreshProps(bool first);

private:
    SuccorHeroVO* hero_ = nullptr;
};

} // namespace Vek::Module::Seal
