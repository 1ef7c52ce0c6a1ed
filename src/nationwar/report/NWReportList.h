#pragma once
// The match report's list: one light container per match, and the heavy report cell only
// in the containers inside the visible part of the clipped panel (plus one row below),
// made as a container scrolls in and destroyed as it scrolls out.

#include "engine/scene/Component.h"
#include "nationwar/map/NationWarSiegeModel.h"

#include <optional>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UIGrid;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

class NWReportCell;

class NWContainerCell : public Engine::CloneableComponent<NWContainerCell> {
public:
    struct Info {
        NationWarMatchBattle cellInfo;
    };

    NWContainerCell() = default;
    NWContainerCell(const NWContainerCell& other) : CloneableComponent(other), cell(other.cell) {}
    std::string_view TypeName() const override { return "NWContainerCell"; }

    // The report-cell template; the cell made from it, when shown.
    NWReportCell* cell = nullptr;
    Engine::GameObject* objCell = nullptr;
    std::optional<Info> infoCell;

    void UpdatePlayerInfo(const NationWarMatchBattle& match);
    bool isVisible() const { return _isVisible; }
    void isVisible(bool visible);

private:
    void setVisIbleTrue();
    void setVisIbleFalse();
    bool _isVisible = false;
};

class NWReportList : public Engine::CloneableComponent<NWReportList> {
public:
    static constexpr int kRowGap = 3;
    // The container template when none is set; it must not lie under the grid.
    static constexpr const char* kTemplatePath = "template";

    NWReportList() = default;
    NWReportList(const NWReportList& other)
        : CloneableComponent(other),
          clipPanel(other.clipPanel),
          grid(other.grid),
          container(other.container),
          containerTemplate(other.containerTemplate),
          columns(other.columns) {}
    std::string_view TypeName() const override { return "NWReportList"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    std::vector<NWContainerCell*> cells;
    Engine::UIPanel* clipPanel = nullptr;
    Engine::UIGrid* grid = nullptr;
    Engine::GameObject* container = nullptr;
    Engine::GameObject* containerTemplate = nullptr;
    bool needRun = false;
    int columns = 1;
    int cachedTo = 0, cachedFrom = 0;

    void CreatWidget(const std::vector<NationWarMatchBattle>& matches, float rowHeight,
                     NWReportCell* reportCell);
    void OnPanelClipMove(Engine::UIPanel* panel);
    void ClearGrids();

protected:
    void Start() override;

private:
    void TakeDefaults();
    Engine::GameObject* GridObject() const;
    bool defaultsTaken_ = false;
};

} // namespace Vek::Module::NationWar
