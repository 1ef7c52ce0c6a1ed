#include "items/gemrefine/GemRefineToolTips.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "items/gemrefine/CraftRules.h"
#include "items/gemrefine/GemEssenceView.h"
#include "items/gemrefine/GemRefineWindows.h"
#include "items/jewels/JewelItem.h"
#include "proto/ItemCraftConfig.h"
#include "widgets/icons/UIColorLabel.h"

#include <string>

namespace Vek::Module::GemRefine {

const GemRefineCVConfigVO* GemRefineToolTips::GetConfigVO(const std::vector<GemRefineCVConfigVO>& vos) {
    return CraftRules::ShownTier(vos, &GemEssenceView::Owned);
}

void GemRefineToolTips::UpdateLabel(const std::vector<GemRefineCVConfigVO>& vos,
                                    std::shared_ptr<Inventory::JewelItem> j) {
    jlitem = std::move(j);
    const GemRefineCVConfigVO* tier = jlitem ? GetConfigVO(vos) : nullptr;
    if (!tier) return;
    Engine::GameObject* self = GetGameObject();
    if (auto* name = self->GetComponentAt<CommonUI::UIColorLabel>("Name")) name->MColorId(tier->colorId);
    GemRefineWindows::SetLabel(self, "Name", tier->name);
    auto* bar = self->GetComponentAt<Engine::UISprite>("Slider/Bar");
    if (bar) bar->spriteName = tier->barColor;
    const Core::PB::ItemCraftConfig* craft = jlitem->craftConf;
    const bool top = !craft || jlitem->CraftLevel() >= static_cast<int>(craft->levpow.size());
    const int owned = GemEssenceView::Owned(tier->gemLevel);
    GemRefineWindows::SetLabel(self, "Exp",
                               top ? GemRefineWindows::Text(STR_ALREADY_FULL_LEVEL)
                                   : std::to_string(owned) + "/" + std::to_string(tier->needForgeGem));
    if (bar)
        bar->fillAmount = top || tier->needForgeGem == 0
                              ? 1.f
                              : static_cast<float>(owned) / static_cast<float>(tier->needForgeGem);
    GemRefineWindows::SetLabel(self, "Des1",
                               GemRefineWindows::Text(STR_NEED) + std::to_string(tier->needForgeGem) +
                                   GemRefineWindows::Text(STR_NEED_END));
    GemRefineWindows::SetLabel(self, "Des2",
                               GemRefineWindows::Text(STR_CRAFT_LEVEL) + std::to_string(tier->gemLevel) +
                                   GemRefineWindows::Text(STR_TIER_END));
}

} // namespace Vek::Module::GemRefine
