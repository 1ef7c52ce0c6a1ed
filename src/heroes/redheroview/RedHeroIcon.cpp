/*
 * Draws a hero's badge and redraws it when the hero signals an attribute change. SetSource
 * subscribes and draws everything; refreshProps later renews the border, portrait, stars, name and
 * potential, but leaves the effect line, which only updateLable writes.
 */
#include "heroes/redheroview/RedHeroIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/StarContainer.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Hero {
namespace {

constexpr const char* kBorderPath = "border";
constexpr const char* kIconName = "heroName";
constexpr const char* kPotential = "potential";
constexpr const char* kEffect = "effectName";

} // namespace

Engine::UILabel* RedHeroIcon::Label(Engine::Ref<Engine::UILabel>& field, const char* path) {
    // A label that was not found leaves the field empty, so the search is repeated on the next
    // call.
    if (!field) field = GetGameObject()->GetComponentAt<Engine::UILabel>(path);
    return field.Get();
}

void RedHeroIcon::OnDestroy() { propsListener_.Remove(); }

void RedHeroIcon::SetSource(std::shared_ptr<HeroInfo> hero, const std::string& effectName) {
    // Removed before the hero is replaced, even by null, so the badge stops following the former
    // hero.
    propsListener_.Remove();
    _heroInfo = std::move(hero);
    if (_heroInfo)
        propsListener_ = Engine::Subscription(&_heroInfo->propeChange,
                                              _heroInfo->propeChange.AddListener([this] { refreshProps(); }));
    updateBorder();
    updateLable(effectName);
}

void RedHeroIcon::updateBorder() {
    if (!_heroInfo) return;
    Engine::GameObject* root = GetGameObject();
    if (auto* border = root->GetComponentAt<Engine::UISprite>(kBorderPath))
        border->spriteName = std::string(kBorder) + std::to_string(_heroInfo->color());
    if (auto* portrait = root->GetComponentAt<CommonUI::UIImage>("heroIcon"))
        portrait->AssetName(_heroInfo->AssetHead());
    if (auto* stars = root->GetComponentAt<StarContainer>("stars")) stars->refreshStar(*_heroInfo);
}

// Reads _heroInfo unchecked; both callers return early when there is none.
void RedHeroIcon::ShowPotential(int captionText) {
    if (Engine::UILabel* label = Label(potentialLable, kPotential))
        label->text(Text(captionText) + std::to_string(_heroInfo->potential()));
    if (Engine::UILabel* label = Label(heroNameLable, kIconName)) label->text(_heroInfo->htmlName());
}

void RedHeroIcon::updateLable(const std::string& effectName) {
    if (!_heroInfo) return;
    ShowPotential(kPotentialText);
    if (Engine::UILabel* label = Label(effectNameLable, kEffect)) label->text(effectName);
}

void RedHeroIcon::refreshProps() {
    if (!_heroInfo) return;
    updateBorder();
    // The other caption lasts until the next updateLable, which writes text 739 again whatever the
    // type.
    ShowPotential(type != 0 ? kChangedPotentialText : kPotentialText);
}

} // namespace Vek::Module::Hero
