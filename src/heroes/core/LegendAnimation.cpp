/*
 * Fills the legend result panel from a HeroInfo and plays its clip. SetHero takes the hero, shows
 * the panel, draws avatar, skill, name and stars, then starts the animation; OnClick hides it
 * again. The kept hero lets RestAvatar redraw the figure later without a new SetHero. Child parts
 * are looked up by path at each use, and a part that is not found is skipped.
 */
#include "heroes/core/LegendAnimation.h"

#include "battle/view/UIAvatar.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/SkillVO.h"
#include "ui/util/TransformUtils.h"

#include <vector>

namespace Vek::Module::Hero {

namespace {
void SetText(Engine::GameObject* root, const char* path, const std::string& text) {
    if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}
} // namespace

void LegendAnimation::Awake() {
    legendAnimation = GetComponent<Engine::Animation>();
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"BtnClose", [this] { OnClick(); }}});
}

void LegendAnimation::OnDisable() {
    if (CommonUI::UIAvatar* figure = avatar()) figure->Clean();
}

CommonUI::UIAvatar* LegendAnimation::avatar() const {
    return GetGameObject()->GetComponentAt<CommonUI::UIAvatar>("avatar");
}

void LegendAnimation::SetHero(std::shared_ptr<HeroInfo> hero) {
    _hero = std::move(hero);
    GetGameObject()->SetActive(true);
    // A null hero still opens the panel, but its contents stay as they were.
    if (!_hero) return;
    // Stopped before the contents change, so a clip still running for the previous hero does not
    // play on over the new one.
    if (legendAnimation) legendAnimation->Stop();
    if (CommonUI::UIAvatar* figure = avatar())
        figure->UpdateView(static_cast<int>(_hero->config.id()), true, false);
    Engine::GameObject* root = GetGameObject();
    if (const SkillVO* skill = _hero->legendSkill()) {
        if (auto* icon = root->GetComponentAt<Engine::UISprite>("Img")) icon->spriteName = skill->asset;
        SetText(root, "Lable", skill->description);
    }
    SetText(root, "Name", _hero->config.name());
    ShowStars();
    if (legendAnimation) legendAnimation->Play(kClip);
    Core::Debugger::Log("LegendAnimation: hero " + std::to_string(_hero->config.id()) + " with " +
                        std::to_string(_hero->starLevel()) + " stars");
}

void LegendAnimation::ShowStars() {
    const int count = _hero->starLevel();
    std::vector<Engine::UIWidget*> stars;
    for (int i = 0; i < kStars; ++i) {
        auto* star = GetGameObject()->GetComponentAt<Engine::UISprite>("Stars/Star" + std::to_string(i));
        // A star that is not found stays out of the row, so the vector can be shorter than kStars.
        if (!star) continue;
        star->spriteName = "T_CommonUI_Star" + std::to_string(_hero->starColor());
        star->GetGameObject()->SetActive(i < count);
        stars.push_back(star);
    }
    // With 3 stars, Star0 to Star2 are shown and the row is aligned for a count of 3. The check
    // keeps the count passed on from exceeding the sprites collected.
    if (static_cast<int>(stars.size()) >= count)
        Utils::TransformUtils::HorizonQueueAlignCenter(stars, 0, count, 0, kStarRowCentre);
}

void LegendAnimation::RestAvatar() {
    CommonUI::UIAvatar* figure = avatar();
    if (!_hero || !figure) return;
    figure->Clean();
    const int id = static_cast<int>(_hero->config.id());
    if (CommonUI::UIAvatar::hasOptional())
        figure->UpdateViewOpt(id, true);
    else
        figure->UpdateView(id, true, false);
}

void LegendAnimation::OnClick() {
    GetGameObject()->SetActive(false);
    if (CommonUI::UIAvatar* figure = avatar()) figure->Clean();
    // Runs last, after the panel is hidden and the figure cleaned, so a callback that calls
    // SetHero again is not undone here.
    if (closePanelAct) closePanelAct();
}

} // namespace Vek::Module::Hero
