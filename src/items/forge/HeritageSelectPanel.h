#pragma once
// One of the heritage window's two hero pickers: the base panel offers the idle legend
// heroes, the derived panel the heroes of the derived list. A touch marks a head, the
// confirmation puts the hero into the panel's selector, cancelling returns to the last
// confirmed hero. The heads are the formation head icons of the hero pickers, their
// status 2 marking the touched hero. The list is rebuilt on the first showing after it
// was marked stale.

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
class HeritageSelector;
} // namespace Vek::Module::Hero

namespace Vek::Module::UIFormation {
class FormHeroInfo;
class FormationHeadIcon;
} // namespace Vek::Module::UIFormation

namespace Vek::Module::Forge {

class HeritageSelectPanel : public Engine::CloneableComponent<HeritageSelectPanel> {
public:
    using HeroPtr = std::shared_ptr<Hero::HeroInfo>;
    static constexpr float kCellWidth = 120.f;

    HeritageSelectPanel() = default;
    HeritageSelectPanel(const HeritageSelectPanel& other) : CloneableComponent(other), isBase(other.isBase) {}
    std::string_view TypeName() const override { return "HeritageSelectPanel"; }

    bool isBase = false;
    Engine::Ref<Hero::HeritageSelector> heritageSelector;
    bool needRefresh = true;

    void SetActive(bool shown);
    void OnClickHero(std::size_t index);
    void OnConfirm();
    void OnCancel();

    const std::vector<HeroPtr>& Heroes() const { return herolist_; }
    const HeroPtr& Selected() const { return heroInfoSelected_; }
    bool Marked(std::size_t index) const;

protected:
    void Awake() override;

private:
    void Rebuild();
    std::vector<HeroPtr> ReadList() const;
    void Mark(const HeroPtr& hero);

    std::vector<HeroPtr> herolist_;
    std::vector<Engine::Ref<UIFormation::FormationHeadIcon>> icons_;
    // One record per head: the hero and its status (0 free, 2 touched).
    std::vector<std::shared_ptr<UIFormation::FormHeroInfo>> records_;
    HeroPtr heroInfoSelected_, heroInfoSelectedBefore_;
};

} // namespace Vek::Module::Forge
