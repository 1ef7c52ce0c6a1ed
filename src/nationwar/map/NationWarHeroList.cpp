/*
 * Keeps a row of head cells matched to a list of heroes. A new list first fits the number of
 * cells, then fills each one, then lays out the grid; after that every frame copies the model's
 * health into the cells. The source and cell lists share their indexes but may differ in length,
 * so access is bounded by both.
 */
#include "nationwar/map/NationWarHeroList.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/map/NationWarHeroCell.h"
#include "nationwar/map/NationWarModel.h"
#include "platform/ScreenManager.h"
#include "widgets/icons/HeadHero.h"

namespace Vek::Module::NationWar {

void NationWarHeroList::Start() {
    MView::Start();
    if (auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>(); widget && notched && notched())
        Core::ScreenManager::InsetFromNotch(*widget);
}

// The lock keeps FollowModel out while source and cells are being replaced. Without a model each
// hero starts at full health, 1.
void NationWarHeroList::InitHeros(std::vector<NationWarHeroHead> heroes) {
    isLock = true;
    source = std::move(heroes);
    UpdateCells();
    for (std::size_t i = 0; i < source.size() && i < cells.size(); ++i)
        ShowCell(i, model ? model->GetHeroHp(source[i].heroId) : 1.f);
    if (auto* grid = GetGameObject()->GetComponentAt<Engine::UIGrid>("grid")) grid->Reposition();
    isLock = false;
}

// Fits the grid's children to source: with one child and three heroes, the child is reused and two
// cells are made from the template.
void NationWarHeroList::UpdateCells() {
    Engine::GameObject* grid = GetGameObject()->FindChild("grid");
    const Engine::GameObject* templ = GetGameObject()->FindChild("cellTemplate");
    if (!grid) return;
    const std::vector<Engine::GameObject*> children = grid->Children();
    // Surplus cells are hidden, not destroyed: they come back when the row grows again.
    if (source.size() < children.size()) {
        // The cells list keeps its longer length here. If a row goes from 5 heroes to 2 and then
        // to 3, the third cell is switched on again by the cell's own ShowCell.
        for (std::size_t i = source.size(); i < children.size(); ++i) children[i]->SetActive(false);
        return;
    }
    cells.clear();
    for (Engine::GameObject* child : children) {
        child->SetActive(true);
        if (auto* cell = child->GetComponent<NationWarHeroCell>()) cells.push_back(cell);
    }
    for (std::size_t i = children.size(); i < source.size() && templ; ++i) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, grid);
        made->SetLocalScale(templ->LocalScale());
        made->SetActive(true);
        auto* cell = made->GetComponent<NationWarHeroCell>();
        if (!cell) cell = made->AddComponent<NationWarHeroCell>();
        cells.push_back(cell);
    }
}

// An entry without a hero is skipped, leaving its cell as it was.
void NationWarHeroList::ShowCell(std::size_t index, float health) {
    const CommonUI::IHeadHero* hero = index < source.size() ? source[index].hero.get() : nullptr;
    if (!hero || index >= cells.size()) return;
    cells[index]->ShowCell(hero->AssetHead(), health, hero->color(), hero->starLevel() > 0, hero->starColor(),
                           hero->starLevel(), false, hero->darkHeroDestiny());
}

// Despite the name, this sets the health bar, at once and without the animated run.
void NationWarHeroList::SetCellMp(std::size_t index, float health) {
    if (index >= cells.size()) {
        Core::Debugger::LogWarning(" index >= cells.length");
        return;
    }
    cells[index]->SetHp(health, false);
}

// Redraws only the stars of one cell from its hero; a bad index or a missing hero is logged and
// changes nothing.
void NationWarHeroList::SetStar(std::size_t index) {
    if (index >= cells.size() || index >= source.size() || !source[index].hero) {
        Core::Debugger::LogWarning(" index >= cells.length ||  index >= source.Length");
        return;
    }
    const CommonUI::IHeadHero& hero = *source[index].hero;
    cells[index]->SetStar(hero.starLevel() > 0, hero.starColor(), hero.starLevel());
}

void NationWarHeroList::FollowModel() {
    if (isLock || !model) return;
    // After a shrink there can be more cells than heroes, so the shorter list sets the limit and
    // hidden cells get no health.
    for (std::size_t i = 0; i < source.size() && i < cells.size(); ++i)
        SetCellMp(i, model->GetHeroHp(source[i].heroId));
}

} // namespace Vek::Module::NationWar
