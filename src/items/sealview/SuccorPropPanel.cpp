/*
 * Draws the card of a hero pair that it points to but does not own. ResetSuccorHero takes a pair
 * and fills the whole card, while RefreshProps redraws only the attributes and battle points of
 * the pair already held. RefreshProps therefore does nothing until ResetSuccorHero has supplied a
 * pair with a hero.
 */
#include "items/sealview/SuccorPropPanel.h"

#include "battle/view/UIAvatar.h"
#include "core/Debugger.h"
#include "engine/ui/UILabel.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/window/PropItem.h"
#include "items/seals/SuccorModel.h"
#include "items/sealview/SealViews.h"
#include "player/props/Prop.h"

namespace Vek::Module::Seal {

void SuccorPropPanel::ResetSuccorHero(SuccorHeroVO* pair) {
    // Only the pointer is kept, so the pair must outlive its use here. Changes made later inside
    // the same pair are picked up by the next RefreshProps.
    hero_ = pair;
    const Hero::HeroInfo* hero = pair ? pair->hero().get() : nullptr;
    if (!hero) return;
    Engine::GameObject* self = GetGameObject();
    if (auto* avatar = self->GetComponentAt<CommonUI::UIAvatar>("Avatar"))
        avatar->UpdateView(static_cast<int>(hero->config.id()), true, false);
    SealViews::SetLabel(self, "UnitType", hero->config.unitTypeName());
    const auto job = hero->config.heroType();
    SealViews::SetSprite(self, "Job", "UnitType_" + std::to_string(job == 0 ? 1 : job));
    SealViews::SetLabel(self, "MainHero", pair->mainHero() ? pair->mainHero()->htmlName() : "");
    RefreshProps(true);
    SealViews::SetLabel(self, "Name", pair->hero() ? pair->hero()->htmlName() : "");
}

void SuccorPropPanel::RefreshProps(bool first) {
    if (IsDestroying() || !hero_ || !hero_->hero()) return;
    const auto props = hero_->GetPropsForCard(SealViews::cardAttributes());
    Engine::GameObject* self = GetGameObject();
    // Entry i belongs to the child "Props/Prop<i>". A null entry or a missing child is skipped
    // without shifting the others.
    for (std::size_t i = 0; i < props.size(); ++i) {
        auto* row = self->GetComponentAt<Hero::PropItem>("Props/Prop" + std::to_string(i));
        if (!row || !props[i]) continue;
        if (first)
            row->SetProp(*props[i]);
        else
            row->SetPropWithAnimation(props[i]);
    }
    SealViews::SetLabel(self, "Power", std::to_string(hero_->BattlePoint()));
    auto* power = self->GetComponentAt<Engine::UILabel>("Power");
    if (Engine::GameObject* battle = self->FindChild("Battle"); battle && power) {
        Engine::Vector3 at = battle->LocalPosition();
        // The width depends on the text, so the Power label must be set before this. With Power at
        // x 40 and 60 wide, Battle lands at 40 + 60 + 10 = 110.
        at.x = power->GetGameObject()->LocalPosition().x + power->printedSize().x + kBattleGap;
        battle->SetLocalPosition(at);
    }
    Core::Debugger::Log("SuccorPropPanel: assisting hero " + std::to_string(hero_->hero()->config.id()) +
                        " at " + std::to_string(hero_->BattlePoint()) + " battle points");
}

} // namespace Vek::Module::Seal
