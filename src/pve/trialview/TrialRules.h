#pragma once
// The trial windows' arithmetic: the scene's standing places of the nine formation
// cells and the march between them, which avatar slot each hero takes, the sweep
// window's row heights and places, and the rank cell's digit sprites.

#include "engine/scene/Vector.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Module::Trial {

using CellPoints = std::array<Engine::Vector3, 9>;

// Where the heroes appear, stand idle, face the boss and leave beyond the gates.
const CellPoints& EntryPoints();
const CellPoints& StartPoints();
const CellPoints& EndPoints();
const CellPoints& ExitPoints();
// The table of a scene state: 1 facing the boss, 3 beyond the gates, -1 appearing,
// anything else standing idle.
const CellPoints& PointsOf(int st);
// A march from a to b: vertical distance counts double, 320 units a second.
float MarchSeconds(Engine::Vector3 from, Engine::Vector3 to);

// The formation cells that hold a hero (hero id non-zero), in cell order: slot i shows cells[i].
std::vector<int> FilledCells(const std::array<int, 9>& heroIds);

// Sweep rows: icon lines of a row with n items, its frame and slot heights, and the
// rows' y inside the list (the first at -40, each slot below the one before).
int IconLines(int items);
int RowFrameHeight(int items);
int RowSlotHeight(int items);
std::vector<int> RowYs(const std::vector<int>& itemCounts);
// Where icon i of a row sits in a frame w wide and h high: five a line from the frame's
// top left.
std::pair<int, int> WipeIconPlace(int i, int w, int h);

// The rank cell's sprites: the rank sprite for 1 to 3, else one digit sprite per
// decimal digit placed left to right centred on x = -200.
struct RankSprite {
    std::string name;
    int x = 0;
};
std::vector<RankSprite> RankSprites(int rank, const std::function<int(const std::string& name)>& widthOf);
std::string RankBack(int rank);

} // namespace Vek::Module::Trial
