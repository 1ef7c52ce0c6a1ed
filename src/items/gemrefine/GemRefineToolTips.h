#pragma once
// The craft window's tooltip: the tier of the jewel collection that guards the jewel's
// next craft levels, its name in the tier's colour over a bar of the tier's sprite, how
// many jewels of the tier's craft level the player owns of those it asks, and what it asks.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "items/gemrefine/GemRefineRules.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class UIColorLabel;
}
namespace Vek::Module::Inventory {
class JewelItem;
}

namespace Vek::Module::GemRefine {

class GemRefineToolTips : public Engine::CloneableComponent<GemRefineToolTips> {
public:
    static constexpr int STR_ALREADY_FULL_LEVEL = 36, STR_CRAFT_LEVEL = 290, STR_NEED = 791,
                         STR_NEED_END = 792, STR_TIER_END = 793;

    GemRefineToolTips() = default;
    GemRefineToolTips(const GemRefineToolTips& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemRefineToolTips"; }

    // The first tier whose requirement the owned jewels do not meet, else the last; none
    // for no tiers.
    static const GemRefineCVConfigVO* GetConfigVO(const std::vector<GemRefineCVConfigVO>& vos);
    void UpdateLabel(const std::vector<GemRefineCVConfigVO>& vos, std::shared_ptr<Inventory::JewelItem> j);

    std::shared_ptr<Inventory::JewelItem> jlitem;

protected:
    void Awake() override;

private:
    // Held weakly: children of the tooltip, gone before it at teardown.
    Engine::Ref<CommonUI::UIColorLabel> labelName;
    Engine::Ref<Engine::UILabel> labelDes1, labelDes2, labelExp;
    // The slider's bar sprite.
    Engine::Ref<Engine::UISprite> bar;
};

} // namespace Vek::Module::GemRefine
