/*
 * Fills up to six ready-made items and hangs them under row grids, two to a row, by moving objects
 * between parents. Awake, or the code that made the grid, supplies the items and rows; SetProps
 * first calls clean, which takes them out of the grids, and then puts back what is needed.
 * GetHight relies on j as the last SetProps left it.
 */
#include "widgets/controls/PropGrid.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "ui/text/Localized.h"

#include <string>

namespace Vek::Module::Widgets {

void PropItem::SetProp(const Prop& prop, const std::string& suffix) {
    if (nameLabel) nameLabel->text(prop.name + suffix);
    if (valueLabel) valueLabel->text(prop.valueText);
}

void PropItem::RemapReferences(const Engine::CloneMap& map) {
    nameLabel = map.Map(nameLabel);
    valueLabel = map.Map(valueLabel);
}

void PropGrid::RemapReferences(const Engine::CloneMap& map) {
    mainGrid = map.Map(mainGrid);
    for (auto*& grid : hGrids) grid = map.Map(grid);
    for (auto*& item : items) item = map.Map(item);
}

void PropGrid::Awake() {
    if (mainGrid) return; // wired by whoever made it
    Engine::GameObject* root = GetGameObject();
    mainGrid = root->GetComponentAt<Engine::UIGrid>("mainGrid");
    if (!mainGrid) return;
    // Rows and items that are not found are left out, so the lists may be shorter than Max allows.
    for (int row = 0; row < Max / 2; ++row)
        if (auto* grid =
                mainGrid->GetGameObject()->GetComponentAt<Engine::UIGrid>("row" + std::to_string(row)))
            hGrids.push_back(grid);
    for (int i = 0; i < Max; ++i) {
        Engine::GameObject* node = root->FindChild("prop" + std::to_string(i));
        if (!node) continue;
        auto* item = node->GetComponent<PropItem>();
        if (!item) item = node->AddComponent<PropItem>();
        item->nameLabel = node->GetComponentAt<Engine::UILabel>("name");
        item->valueLabel = node->GetComponentAt<Engine::UILabel>("value");
        items.push_back(item);
    }
}

void PropGrid::SetProps(const std::vector<Prop>& props) {
    clean();
    j = 0;
    const std::string suffix = Utils::Localized::Instance().Replace(kNameSuffixText);
    for (int i = 0; i < Max && i < static_cast<int>(items.size()); ++i) {
        PropItem* item = items[static_cast<std::size_t>(i)];
        if (!item) continue;
        // Integer division pairs the items: 0 and 1 go to row 0, 4 and 5 to row 2.
        const std::size_t row = static_cast<std::size_t>(i / 2);
        if (i >= static_cast<int>(props.size()) || row >= hGrids.size() || !hGrids[row]) {
            item->GetGameObject()->SetActive(false);
            continue;
        }
        item->SetProp(props[static_cast<std::size_t>(i)], suffix);
        item->GetGameObject()->SetParent(hGrids[row]->GetGameObject());
        item->GetGameObject()->SetActive(true);
        j = i / 2;
    }
    // Only rows up to j return to the main grid; the others stay beside it, so its layout leaves
    // no room for them.
    for (int row = 0; row <= j && row < static_cast<int>(hGrids.size()); ++row) {
        Engine::UIGrid* grid = hGrids[static_cast<std::size_t>(row)];
        if (!grid) continue;
        grid->Reposition();
        if (mainGrid) grid->GetGameObject()->SetParent(mainGrid->GetGameObject());
    }
    if (mainGrid) mainGrid->Reposition();
}

// The shelf is the main grid's parent, so whatever is parked there no longer counts as a child
// when the grids lay out.
void PropGrid::clean() {
    Engine::GameObject* shelf = mainGrid ? mainGrid->GetGameObject()->Parent() : GetGameObject();
    for (Engine::UIGrid* grid : hGrids)
        if (grid) grid->GetGameObject()->SetParent(shelf);
    for (PropItem* item : items) {
        if (!item) continue;
        item->GetGameObject()->SetParent(shelf);
        item->GetGameObject()->SetActive(false);
    }
    for (Engine::UIGrid* grid : hGrids)
        if (grid) grid->Reposition();
    if (mainGrid) mainGrid->Reposition();
}

// j is an index, hence the added one: five props end in row 2 and give three cell heights.
float PropGrid::GetHight() const { return mainGrid ? mainGrid->cellHeight * static_cast<float>(j + 1) : 0.f; }

} // namespace Vek::Module::Widgets
