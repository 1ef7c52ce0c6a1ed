#pragma once
// One skill of the directory's skills window: its icon and names, and a long press shows
// the skill's tooltip above the item, the release hides it.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Vek::Module::Hero {

class HeroPanelTips;
class SkillVO;

class HDHeroSkillItem : public Engine::CloneableComponent<HDHeroSkillItem> {
public:
    std::string_view TypeName() const override { return "HDHeroSkillItem"; }

    Engine::Ref<HeroPanelTips> tips;
    // Set when the shown skill record reports a change.
    bool change = false;

    SkillVO* Data() const { return data_; }
    // Follows the new record's change instead of the old one's and draws it.
    void Data(SkillVO* value);
    // Icon, name and coloured skill name; the colour effect back to normal over the item.
    void initData();
    // The tooltip stands at the item's place in its list's parent, raised by half its
    // background's height.
    void press();
    void pressUp();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SkillVO* data_ = nullptr;
    Engine::Subscription changed_;
};

} // namespace Vek::Module::Hero
