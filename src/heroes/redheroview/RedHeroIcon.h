#pragma once
// The hero badge beside a red-hero star map: the hero's border by colour, portrait,
// name, star row, potential and the effect line of the selected star. It follows the
// hero's attribute changes; a badge of `type` other than 0 captions the potential
// with text 740 on a change.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Hero {

class HeroInfo;

class RedHeroIcon : public Engine::CloneableComponent<RedHeroIcon> {
public:
    static constexpr int kPotentialText = 739, kChangedPotentialText = 740;
    static constexpr std::string_view kBorder = "T_Head_Icon";

    RedHeroIcon() = default;
    RedHeroIcon(const RedHeroIcon& other) : CloneableComponent(other), type(other.type) {}
    std::string_view TypeName() const override { return "RedHeroIcon"; }

    int type = 0;

    void SetSource(std::shared_ptr<HeroInfo> hero, const std::string& effectName);
    void updateBorder();
    void updateLable(const std::string& effectName);
    void refreshProps();

protected:
    void OnDestroy() override;

private:
    void ShowPotential(int captionText);
    // The template's label at `path`, found on first use (the badge may be drawn
    // before it wakes).
    Engine::UILabel* Label(Engine::Ref<Engine::UILabel>& field, const char* path);

    Engine::Ref<Engine::UILabel> heroNameLable, potentialLable, effectNameLable;

    std::shared_ptr<HeroInfo> _heroInfo;
    Engine::Subscription propsListener_;
};

} // namespace Vek::Module::Hero
