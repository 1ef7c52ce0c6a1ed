/*
 * Fills a grid with one head per hero and keeps their HP bars current. InitHeros filters the
 * records into source, UpdateCells makes cells match, and from then on Update passes each hero's
 * leftHpPer on every frame. source and cells are paired by index, though cells may be longer
 * because hidden heads stay in it. The drawing itself is left to two hooks.
 */
#include "battle/screen/BattleHeroList.h"

#include "battle/core/record/HeroInfo.h"
#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"

#include <algorithm>

namespace Vek::Module::Battle {

// Both hooks are static and so shared by all lists. They are tested before each call, and an unset
// one simply draws nothing.
Core::Hook<void(Engine::GameObject&, const HeroInfo&, float, bool)> BattleHeroList::showCell{
    "BattleHeroList.showCell"};
Core::Hook<void(Engine::GameObject&, float, bool)> BattleHeroList::setHp{"BattleHeroList.setHp"};

namespace {
// A configuration class of 1 is a siege troop.
constexpr int kSiegeClass = 1;
} // namespace

// The list is taken by value because entries are erased from it. isLock holds Update back while
// source and cells do not yet agree.
void BattleHeroList::InitHeros(std::vector<std::shared_ptr<HeroInfo>> heroes) {
    isLock = true;
    // Only the first siege troop stands apart from the line-up.
    const auto siege = std::find_if(heroes.begin(), heroes.end(), [](const std::shared_ptr<HeroInfo>& hero) {
        return hero != nullptr && hero->config.clazz == kSiegeClass;
    });
    // With classes 2, 1, 3, 1 the heroes 2, 3, 1 remain: a second siege troop keeps its head.
    if (siege != heroes.end()) heroes.erase(siege);
    // Nulls must go, since source entries are dereferenced without a test below and in Update.
    std::erase(heroes, nullptr);
    source = std::move(heroes);
    UpdateCells();
    for (std::size_t i = 0; i < source.size(); ++i) ShowCell(i, source[i]->leftHpPer);
    if (auto* grid = GetGameObject()->GetComponentAt<Engine::UIGrid>(kGridPath)) grid->Reposition();
    isLock = false;
}

void BattleHeroList::UpdateCells() {
    Engine::GameObject* grid = GetGameObject()->FindChild(kGridPath);
    if (grid == nullptr) return;
    // Taken as a copy, so the count stays that of the old heads while new ones are added to the
    // grid.
    const std::vector<Engine::GameObject*> children = grid->Children();
    // Surplus heads are hidden, not destroyed: a longer line-up shows them again.
    if (source.size() < children.size()) {
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(i < source.size());
        cells.assign(children.begin(), children.end());
        return;
    }
    cells.clear();
    for (Engine::GameObject* child : children) {
        child->SetActive(true);
        cells.push_back(child);
    }
    const Engine::GameObject* templ = GetGameObject()->FindChild(kCellTemplatePath);
    // Only the missing heads are made: three children and five heroes add "cell3" and "cell4".
    // Without a template cells stays shorter than source, which the index checks in ShowCell and
    // SetCellMp allow for.
    for (std::size_t i = children.size(); i < source.size() && templ != nullptr; ++i) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, grid);
        made->SetName("cell" + std::to_string(i));
        made->SetLocalScale(templ->LocalScale());
        made->SetActive(true);
        cells.push_back(made);
    }
}

void BattleHeroList::ShowCell(std::size_t index, float hp) {
    if (index >= cells.size() || index >= source.size() || !showCell) return;
    showCell(*cells[index], *source[index], hp, true);
}

// The value is an HP share and moves the HP bar through setHp.
void BattleHeroList::SetCellMp(std::size_t index, float hp) {
    if (index >= cells.size()) {
        Core::Debugger::LogWarning(" index >= cells.length");
        return;
    }
    if (setHp) setHp(*cells[index], hp, true);
}

void BattleHeroList::Update() {
    if (isLock || source.empty()) return;
    for (std::size_t i = 0; i < source.size(); ++i) SetCellMp(i, source[i]->leftHpPer);
}

} // namespace Vek::Module::Battle
