#pragma once
// A fixed list of menu buttons, one per menu id: the other-player panel shows its
// action buttons with it. Each cell is named "Menu" and its id, takes the list's menu
// manager, its look from its own sprite and "Label", and reports a click with its id.

#include "widgets/controls/CommonList.h"
#include "widgets/controls/CommonMenuButton.h"

#include <functional>

class MenuButtonList
    : public Vek::Engine::CloneableComponent<
          MenuButtonList, Vek::Module::Widgets::CommonList<Vek::Module::Widgets::CommonMenuButton, int>> {
public:
    std::string_view TypeName() const override { return "MenuButtonList"; }

    Vek::Module::UI::MenuManager* menuManager = nullptr; // handed to every cell
    std::function<void(int menuId)> OnClickButton;

protected:
    void UpdateCells() override;
};
