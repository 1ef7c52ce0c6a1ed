/*
 * Fills one trial level's header from its config row, the boss and a state number. UpdateView can
 * be called again and again on the same header: it keeps a pool of reward icons in itemIcons_ that
 * grows when a level needs more and hides the surplus when it needs fewer. The same state number
 * picks the status line through StatusText and shifts the rule button.
 */
#include "guild/view/RetrialHeadView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "guild/model/GuildTables.h"
#include "guild/view/GuildViewKit.h"
#include "heroes/core/HeroInfo.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Guild {
namespace {

constexpr int kStatusColour = 7;

using Utils::Text;

} // namespace

std::string RetrialHeadView::StatusText(int state) {
    switch (state) {
        case kFightable:
            return {};
        case kTomorrow:
            return Text(kTomorrowText);
        case kAllPassed:
            return Utils::StringUtils::Format(Text(kAllPassedText), {-1}).value_or(std::string());
        // Any other state carries a trial level above the offset of 3, so state 8 names level 5. A
        // text that cannot be formatted becomes an empty string.
        default:
            return Utils::StringUtils::Format(Text(kNeedsTrialText), {state - kNeedsTrial})
                .value_or(std::string());
    }
}

void RetrialHeadView::UpdateView(const Core::PB::GuildRetrialConfig& row, const Hero::HeroInfo* boss,
                                 int state) {
    Engine::GameObject* self = GetGameObject();
    // Without a boss the name is cleared, but border and portrait keep what they showed before.
    if (boss) {
        if (auto* border = self->GetComponentAt<Engine::UISprite>("sprite_boss_border"))
            border->spriteName = "T_Head_Icon" + std::to_string(boss->color());
        if (auto* image = self->GetComponentAt<CommonUI::UIImage>("image_boss"))
            image->AssetName(boss->AssetHead());
    }
    SetLabel(self, "label_level",
             Utils::StringUtils::Format(Text(kLevelText), {row.level()}).value_or(std::string()));
    SetLabel(self, "label_name", boss ? boss->config.name() : std::string());

    const bool first = row.reward_first != nullptr;
    const std::size_t count = row.reward_normal.size() + (first ? 1 : 0);
    Engine::GameObject* contain = ChildAt(self, "itemContain");
    Engine::GameObject* templ = ChildAt(self, "itemContain/iconTemplate");
    // The template stays hidden; only its copies are shown.
    if (templ) templ->SetActive(false);
    // A header copied from another brings that header's icons: they are this one's too.
    if (itemIcons_.empty() && contain)
        while (Engine::GameObject* held = contain->FindChild("icon" + std::to_string(itemIcons_.size())))
            itemIcons_.emplace_back(held->GetComponent<CommonUI::ItemIcon>());
    while (itemIcons_.size() < count && contain && templ) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, contain);
        auto* icon = made->GetComponent<CommonUI::ItemIcon>();
        // Without an icon the list would not grow and the loop would never reach count.
        if (!icon) break;
        made->SetName("icon" + std::to_string(itemIcons_.size()));
        // Icons stand in a row 88 apart starting at 40, so the third sits at 216.
        made->SetLocalPosition({kFirstIconX + kIconStep * static_cast<float>(itemIcons_.size()), 0, 0});
        if (icon->floor) {
            icon->floor->depth(kIconDepth);
            icon->floor->width(kIconSize);
            icon->floor->height(kIconSize);
        }
        icon->ToolTipsEnable(true);
        itemIcons_.emplace_back(icon);
    }
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    for (std::size_t i = 0; i < itemIcons_.size(); ++i) {
        CommonUI::ItemIcon* icon = itemIcons_[i].Get();
        if (!icon) continue;
        icon->GetGameObject()->SetActive(i < count);
        // Surplus icons are hidden above and must not go on to read a reward beyond the row's end.
        if (i >= count || !factory) continue;
        // A first-pass reward takes icon 0 and pushes the normal ones back by one: icon 2 then
        // shows reward_normal[1]. Without it, icon and reward indexes agree.
        const Core::PB::ItemNum& reward =
            first && i == 0 ? *row.reward_first : row.reward_normal[i - (first ? 1 : 0)];
        icon->MItem(factory->MakeItem(reward.id(), reward.num()));
    }
    SetShown(self, "first_pass", first);

    const bool fightable = state == kFightable;
    // The button drops 15 units whenever the status label is shown.
    if (Engine::GameObject* rule = ChildAt(self, "btnRule"))
        rule->SetLocalPosition({293, fightable ? 0.f : -15.f, 0});
    SetShown(self, "labelStatus", !fightable);
    // The colour tag opened in front of the text is closed by the trailing [-].
    if (!fightable)
        SetLabel(self, "labelStatus",
                 std::string(Utils::ColorPalette::ColorTagById(kStatusColour)) + StatusText(state) + "[-]");
}

} // namespace Vek::Module::Guild
