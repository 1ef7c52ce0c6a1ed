/*
 * Fills the craft tooltip from a list of tiers and one jewel. UpdateLabel keeps the jewel, asks
 * GetConfigVO for the tier to show, then writes name, bar, count and requirement into the widgets
 * that Awake looked up. Each widget is checked before use, so a template lacking one still shows
 * the others.
 */
#include "items/gemrefine/GemRefineToolTips.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/gemrefine/CraftRules.h"
#include "items/gemrefine/GemEssenceView.h"
#include "items/gemrefine/GemRefineWindows.h"
#include "items/jewels/JewelItem.h"
#include "proto/ItemCraftConfig.h"
#include "widgets/icons/UIColorLabel.h"

#include <string>

namespace Vek::Module::GemRefine {

// The choice is made in CraftRules; this supplies the player's owned count as the measure.
const GemRefineCVConfigVO* GemRefineToolTips::GetConfigVO(const std::vector<GemRefineCVConfigVO>& vos) {
    return CraftRules::ShownTier(vos, &GemEssenceView::Owned);
}

void GemRefineToolTips::Awake() {
    Engine::GameObject* self = GetGameObject();
    const auto label = [self](const char* path) { return self->GetComponentAt<Engine::UILabel>(path); };
    labelName = self->GetComponentAt<CommonUI::UIColorLabel>("Name");
    labelDes1 = label("Des1");
    labelDes2 = label("Des2");
    labelExp = label("Exp");
    bar = self->GetComponentAt<Engine::UISprite>("Slider/Bar");
}

void GemRefineToolTips::UpdateLabel(const std::vector<GemRefineCVConfigVO>& vos,
                                    std::shared_ptr<Inventory::JewelItem> j) {
    jlitem = std::move(j);
    const GemRefineCVConfigVO* tier = jlitem ? GetConfigVO(vos) : nullptr;
    // Without a jewel or a tier the texts and the bar stay as they were.
    if (!tier) return;
    if (labelName) {
        labelName->MColorId(tier->colorId);
        labelName->text(tier->name);
    }
    if (bar) bar->spriteName = tier->barColor;
    const Core::PB::ItemCraftConfig* craft = jlitem->craftConf;
    // The number of levpow entries is the ceiling: with 5 entries, craft level 5 is the top and
    // level 4 is not. A jewel without a craft row also counts as top.
    const bool top = !craft || jlitem->CraftLevel() >= static_cast<int>(craft->levpow.size());
    const int owned = GemEssenceView::Owned(tier->gemLevel);
    if (labelExp)
        labelExp->text(top ? GemRefineWindows::Text(STR_ALREADY_FULL_LEVEL)
                           : std::to_string(owned) + "/" + std::to_string(tier->needForgeGem));
    // With 3 owned of 4 asked the bar fills to 0.75. Zero is tested before the division, so a tier
    // that asks nothing shows a full bar.
    if (bar)
        bar->fillAmount = top || tier->needForgeGem == 0
                              ? 1.f
                              : static_cast<float>(owned) / static_cast<float>(tier->needForgeGem);
    if (labelDes1)
        labelDes1->text(GemRefineWindows::Text(STR_NEED) + std::to_string(tier->needForgeGem) +
                        GemRefineWindows::Text(STR_NEED_END));
    if (labelDes2)
        labelDes2->text(GemRefineWindows::Text(STR_CRAFT_LEVEL) + std::to_string(tier->gemLevel) +
                        GemRefineWindows::Text(STR_TIER_END));
}

} // namespace Vek::Module::GemRefine
