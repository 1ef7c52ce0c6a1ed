#pragma once
// A row of lit or dark stars with sprites chosen by a skin number and a colour, and
// the one-line attribute cell with a current and a next value.

#include "ui/framework/MView.h"

#include <vector>

namespace Vek::Engine {
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class UIColorLabel;

class StarCell : public Engine::CloneableComponent<StarCell, UI::MView> {
public:
    std::string_view TypeName() const override { return "StarCell"; }
    Engine::UISprite* starLight = nullptr;
    Engine::UISprite* starDark = nullptr;
    void InitCell(int skin);
    void LightStar(bool lit);
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
};

// On a template, a list without references takes the StarCell among its children as
// the cell template and its "Container" child as the row; a cell takes its "Light" and
// "Dark" children's sprites.
class StarList : public Engine::CloneableComponent<StarList, UI::MView> {
public:
    std::string_view TypeName() const override { return "StarList"; }
    StarCell* cellTemplate = nullptr; // a child of the list
    Engine::UIWidget* container = nullptr;
    int skinType = 1;
    int count = 3;
    int gap = 5;

    void InitStarList();
    void UpdateStarList(int lit, int color);
    const std::vector<StarCell*>& Cells() const { return starCells; }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    std::vector<StarCell*> starCells;
};

class PropInfoCell : public Engine::CloneableComponent<PropInfoCell, UI::MView> {
public:
    std::string_view TypeName() const override { return "PropInfoCell"; }
    int gap = 10;
    Engine::UISprite* icon = nullptr;
    UIColorLabel* currentInfoLabel = nullptr;
    UIColorLabel* nextInfoLabel = nullptr;
    // Call after the labels' texts are set.
    void LayOutView();
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // Parts the template names none for are its children "icon", "currentInfoLabel" and
    // "nextInfoLabel".
    void Awake() override;
};

} // namespace Vek::Module::CommonUI
