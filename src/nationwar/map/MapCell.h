#pragma once
// One 256 x 256 cell of the world map's picture: loaded while it is near the window's
// view, dropped when it leaves it, showing or hiding the cities drawn in it.

#include "ui/framework/MView.h"

#include <string>
#include <vector>

namespace Vek::Module::NationWar {

class NationWarCity;

class MapCell : public Engine::CloneableComponent<MapCell, UI::MView> {
public:
    MapCell() = default;
    MapCell(const MapCell& other)
        : CloneableComponent(other), cellName(other.cellName), cityIds(other.cityIds) {}

    // The picture's asset name, and the ids of the cities drawn in the cell.
    std::string cellName;
    std::vector<int> cityIds;
    std::vector<NationWarCity*> citiesInCell;

    // Loads or drops the picture of the cell's texture widget and switches the cell's
    // cities; nothing when the cell is already in that state.
    void SetActive(bool active);

private:
    void LoadPicture();
};

} // namespace Vek::Module::NationWar
