/*
 * Dresses the snatch screen's enemy figures on Start: one soldier record is created and shown,
 * idle and facing the same way, on each figure of the troop.
 */
#include "activities/shop/events/SnatchSoldiers.h"

#include "battle/core/record/HeroInfo.h"
#include "battle/view/AvatarAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::Snatch {
namespace {

constexpr float kFacing = 270.f;
constexpr int kFigureDepth = 2;

} // namespace

void SnatchSolider::RemapReferences(const Engine::CloneMap& map) {
    // Keeps a cloned troop from driving its source's figures.
    for (auto& figure : enemyTroop) figure = map.Map(figure.Get());
}

void SnatchSolider::Start() {
    // Figures set beforehand are used as they are; the children are searched only when the list is
    // empty.
    if (enemyTroop.empty())
        for (CommonUI::AvatarAnimation* figure :
             GetGameObject()->GetComponentsInChildren<CommonUI::AvatarAnimation>(true))
            enemyTroop.emplace_back(figure);
    const std::shared_ptr<Battle::HeroInfo> soldier =
        Battle::HeroInfo::CreateInstance(kSnatchSoldierHero, false);
    for (const auto& entry : enemyTroop) {
        CommonUI::AvatarAnimation* figure = entry.Get();
        // An unset entry, or one the clone map had no match for, is skipped.
        if (figure == nullptr) continue;
        figure->GetGameObject()->SetActive(true);
        figure->UpdateView(soldier, "idle", kFacing, true, false, "");
        if (auto* sprite = figure->GetGameObject()->GetComponent<Engine::UISprite>())
            sprite->depth(kFigureDepth);
    }
}

} // namespace Vek::Module::Snatch
