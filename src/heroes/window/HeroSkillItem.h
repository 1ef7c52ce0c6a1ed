#pragma once
// One cell of the hero's skill list: the skill's icon, its name and its own name in the
// skill's colour, grey while the hero does not have it. A long press shows the skill
// tooltip beside the cell until the press ends.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "heroes/window/HeroPanelTips.h"

#include <string_view>

namespace Vek::Module::Hero {

class SkillVO;

class HeroSkillItem : public Engine::CloneableComponent<HeroSkillItem> {
public:
    // The grey look of a skill the hero does not have.
    static constexpr float kGraySaturation = 0.5f, kGrayContrast = 0.17857149f;
    // The tooltip's offset from the cell, before its width is taken off x.
    static constexpr float kTipsRight = 200.f, kTipsDown = -58.f;

    std::string_view TypeName() const override { return "HeroSkillItem"; }

    // The skill shown; the list keeps it alive while the cell shows it.
    void Data(SkillVO* skill);
    SkillVO* Data() const { return data_; }
    void tootips(HeroPanelTips* tips) { tootips_ = tips; }
    void initData();
    void press();
    void pressUp();

protected:
    void Awake() override;

private:
    SkillVO* data_ = nullptr;
    Engine::Ref<HeroPanelTips> tootips_;
};

} // namespace Vek::Module::Hero
