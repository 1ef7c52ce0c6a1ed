/*
 * Binds each cell of a button list to one menu id on every list refresh, after the base class has
 * updated its cells.
 */
#include "hud/MenuButtonList.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

void MenuButtonList::UpdateCells() {
    CommonList::UpdateCells();
    for (std::size_t i = 0; i < _items.size() && i < cells.size(); ++i) {
        Vek::Module::Widgets::CommonMenuButton* cell = cells[i];
        Vek::Engine::GameObject* object = cell->GetGameObject();
        const int menuId = _items[i];
        object->SetName("Menu" + std::to_string(menuId));
        if (!cell->buttonSprite) cell->buttonSprite = object->GetComponent<Vek::Engine::UISprite>();
        if (!cell->nameLabel) cell->nameLabel = object->GetComponentAt<Vek::Engine::UILabel>("Label");
        cell->menuManager = menuManager;
        // The id is captured by value, so a click reports the id this cell was given in this
        // refresh.
        cell->OnButtonClick = [this, menuId](const Vek::Module::UI::MenuConfig*) {
            if (OnClickButton) OnClickButton(menuId);
        };
        cell->updateView();
    }
}
