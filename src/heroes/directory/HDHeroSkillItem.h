#pragma once
// One skill of the directory's skills window: a long press shows the skill's tooltip
// above the item, the release hides it.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Vek::Module::Hero {

class HeroPanelTips;
class SkillVO;

class HDHeroSkillItem : public Engine::CloneableComponent<HDHeroSkillItem> {
public:
    std::string_view TypeName() const override { return "HDHeroSkillItem"; }

    SkillVO* data = nullptr;
    Engine::Ref<HeroPanelTips> tips;

    // The tooltip stands at the item's place in its list's parent, raised by half its
    // background's height.
    void press();
    void pressUp();

protected:
    void Awake() override;
};

} // namespace Vek::Module::Hero
