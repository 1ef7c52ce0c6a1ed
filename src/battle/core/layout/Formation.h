#pragma once
// The scene layout of a formation record: one cell per grid cell, placed around the anchor
// cell at the formation's origin in the space of the formation's object. Legions stand in
// one, troops' soldiers follow the cells of theirs, and reinforcements ask it for cells by
// order number. A cell is data: its world position is its place through the formation's
// object, and it has a scene object only once something follows it or hangs on it.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class FormationData;

class FormationCell {
public:
    int row = 0;
    int col = 0;
    int order = 0;
    // Where the cell stands in the formation's object.
    Engine::Vector3 localPosition;

    // The cell's place through the formation's object: what the cell's scene object reads,
    // bit for bit.
    Engine::Vector3 Position() const;
    // The cell's scene object, "archor_<row>_<col>", a child of the formation's object at the
    // cell's place, for a unit that follows the cell or is placed by it: made at the first
    // ask, and gone with the cell.
    Engine::GameObject* GetGameObject();

private:
    friend class Formation;
    Engine::GameObject* formationObject_ = nullptr;
    Engine::GameObject* object_ = nullptr;
};

class Formation : public Engine::Component {
public:
    // Editor colours of the cell rows: red, blue, yellow, green, white.
    static constexpr unsigned kColos[5] = {0xFF0000u, 0x0000FFu, 0xFFFF00u, 0x00FF00u, 0xFFFFFFu};

    std::vector<FormationCell*> cells;              // by order number; kept by the formation
    std::vector<std::vector<FormationCell*>> board; // [row][column]
    int rows = 0;
    int columns = 0;

    const FormationData* formationData() const { return _formationData; }
    // Stores the record and rebuilds the cells.
    void formationData(const FormationData* record);
    // A record whose grid is not a permutation of 0 .. rows * columns - 1, or whose
    // anchor is not one of its order numbers, has no layout: it is refused with an
    // error and the formation has no cells.
    void ResetBoard();

    Engine::Vector3 centerPosition() const;
    FormationCell* GetSpecialFormationCell(int row, int col) const;
    // The cell in the row of the order number's cell, at column 2.
    FormationCell* GetSpecialFormationCell(int order) const;
    FormationCell* SearchVacantFormationCell(int cellRow, int cellCol, int delta) const;

private:
    void DestroyCells();

    const FormationData* _formationData = nullptr;
    // The cells themselves, column by column; made once per record.
    std::vector<FormationCell> cellStore_;
};

} // namespace Vek::Module::Battle
