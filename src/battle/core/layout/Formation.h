#pragma once
// The scene layout of a formation record: one child object per grid cell, each with a
// FormationCell, placed around the anchor cell at the formation's origin. Legions
// stand in one, troops' soldiers follow the cells of theirs, and reinforcements ask
// it for cells by order number.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Module::Battle {

class FormationData;

class FormationCell : public Engine::Component {
public:
    int row = 0;
    int col = 0;
    int order = 0;
};

class Formation : public Engine::Component {
public:
    // Editor colours of the cell rows: red, blue, yellow, green, white.
    static constexpr unsigned kColos[5] = {0xFF0000u, 0x0000FFu, 0xFFFF00u, 0x00FF00u, 0xFFFFFFu};

    std::vector<FormationCell*> cells;              // by order number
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
};

} // namespace Vek::Module::Battle
