/*
 * Keeps which figure, action and facing a field avatar should show, and drives its name label and
 * the figure's transparency. UpdateView takes the asset and name from the hero, then hands the
 * rest to ChangeAction. FadeIn and Opaque both work on the widget of the child "figure" and do
 * nothing without one.
 */
#include "heroes/formationview/FormationAvatar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "ui/util/ColorUtil.h"

namespace Vek::Module::UIFormation {

void FormationAvatar::UpdateView(const Hero::HeroInfo& hero, const std::string& action, int angle, bool loop,
                                 const std::string& suffix) {
    assetName_ = "UIAvatar_" + hero.config.asset() + suffix;
    heroUid_ = hero.uid();
    Name(hero.config.name(), hero.color());
    ChangeAction(action, angle, loop);
}

void FormationAvatar::ChangeAction(const std::string& action, int angle, bool loop) {
    cacheAction = action;
    angle_ = angle;
    loop_ = loop;
}

void FormationAvatar::Name(const std::string& text, int heroQuality) {
    auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("name");
    if (!label) return;
    label->text(text);
    label->color = Utils::ColorUtil::GetColorByHeroQuality(heroQuality);
}

void FormationAvatar::FadeIn(float seconds) {
    Engine::GameObject* figure = GetGameObject()->FindChild("figure");
    auto* widget = figure ? figure->GetComponent<Engine::UIWidget>() : nullptr;
    if (!widget) return;
    // Set before the tween begins, so the figure starts out invisible even if it was drawn whole
    // before.
    widget->alpha(0.f);
    Engine::TweenAlpha::Begin(figure, seconds, 1.f);
}

void FormationAvatar::Opaque() {
    Engine::GameObject* figure = GetGameObject()->FindChild("figure");
    auto* widget = figure ? figure->GetComponent<Engine::UIWidget>() : nullptr;
    if (!widget) return;
    // A fade left enabled would go on writing its own alpha over the one set next.
    if (auto* fade = figure->GetComponent<Engine::TweenAlpha>()) fade->SetEnabled(false);
    widget->alpha(1.f);
}

} // namespace Vek::Module::UIFormation
