#pragma once
// The tower's difficulty select (menu 386): one cell per difficulty of the current floor
// in a centred row; a beaten difficulty is sealed and grey, an open one starts the fight.

#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <vector>

namespace Vek::Module {

class TowerSelectCell : public Engine::CloneableComponent<TowerSelectCell, UI::MView> {
public:
    TowerSelectCell() = default;
    TowerSelectCell(const TowerSelectCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TowerSelectCell"; }

    std::uint32_t Difficulty = 0;
    void Refresh();
    void OnClick();

protected:
    void Awake() override;
};

class TowerSelectView : public Engine::CloneableComponent<TowerSelectView, UI::Window> {
public:
    static constexpr int kMenuId = 386;
    static constexpr float kGap = 25.f;

    TowerSelectView() = default;
    TowerSelectView(const TowerSelectView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TowerSelectView"; }

    void Refresh();
    const std::vector<Engine::GameObject*>& Cells() const { return cells_; }

protected:
    void Awake() override;

private:
    std::vector<Engine::GameObject*> cells_;
};

} // namespace Vek::Module
