#pragma once
// One level on the map: a title plate with the level's name and stars, and a boss with
// a troop of soldiers (main-line levels) or one soldier picture (ordinary levels),
// each placed by the chapter's layout. A touch on an open level turns its selection
// toggle on (the map's other cells off), which moves the map's circle mark there, and
// opens the level's info window (menu 14).

#include "engine/inject/Signal.h"
#include "pve/campaign/DungeonModel.h"
#include "ui/framework/MView.h"
#include "ui/framework/MenuType.h"

#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Dungeon {

struct DungeonLevelCellData;
class DungeonLevelCell;

class DungeonLevelSelectSignal : public Engine::Signal<DungeonLevelCell*> {};

class DungeonLevelCell : public Engine::CloneableComponent<DungeonLevelCell, UI::MView> {
public:
    static constexpr int kInfoMenu = static_cast<int>(UI::MenuType::DungeonInfo);
    static constexpr int kBossTouch[2] = {150, 170}, kSoldierTouch[2] = {90, 120};

    DungeonLevelCell() = default;
    DungeonLevelCell(const DungeonLevelCell& other) : CloneableComponent(other) {}

    const DungeonLevelVO* vo = nullptr;
    // Raised when the cell is the toggled one; the map window moves its circle there.
    DungeonLevelSelectSignal* selectSignal = nullptr;

    // Places the figures of the row's kind as the layout record gives them.
    void Build(const DungeonLevelCellData& data, const DungeonLevelConfig* row);
    void UpdateView();
    void LayoutLevelCell();
    void OnClickHandler();
    // The selection toggle changed: when it is on, the cell is the selected one.
    void OnToggleHandler();
    void FlipAvatarAnimation();
    void Clean();

    Engine::GameObject* heroAvatar() const { return heroAvatar_; }
    const std::vector<Engine::GameObject*>& soldierAvatars() const { return soldierAvatars_; }
    Engine::GameObject* CircleAnchor() const;
    std::string_view TypeName() const override { return "DungeonLevelCell"; }

protected:
    void Awake() override;

private:
    // The toggle of the map's selection group (the cells under one container): switching
    // one on switches the others off.
    void SwitchToggleOn();

    bool toggleOn_ = false;
    // Only an open level's toggle takes touches.
    bool toggleEnabled_ = false;
    Engine::GameObject* heroAvatar_ = nullptr;
    std::vector<Engine::GameObject*> soldierAvatars_;
};

} // namespace Vek::Module::Dungeon
