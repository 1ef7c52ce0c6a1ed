#pragma once
// A fixed list of menu buttons, one per menu id: the other-player panel shows its
// action buttons with it.

#include "widgets/controls/CommonList.h"
#include "widgets/controls/CommonMenuButton.h"

class MenuButtonList
    : public Vek::Engine::CloneableComponent<
          MenuButtonList, Vek::Module::Widgets::CommonList<Vek::Module::Widgets::CommonMenuButton, int>> {
public:
    std::string_view TypeName() const override { return "MenuButtonList"; }
};
