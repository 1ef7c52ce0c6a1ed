/*
 * Lays out a formation record as a grid of cells around its anchor. Setting a record drops the old
 * cells, checks the grid and, if it holds, fills cellStore_, with cells (by order number) and
 * board (by row and column) pointing into it. Cell pointers handed out therefore die with the next
 * record or ResetBoard call, and so do the scene objects that cells make on demand. The lookups
 * return null for a place that does not exist.
 */
#include "battle/core/layout/Formation.h"

#include "battle/core/data/UnitRecords.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace Vek::Module::Battle {

namespace {

// Where the anchor sits, or false when the record cannot be laid out.
bool CheckRecord(const FormationData& record, int& anchorRow, int& anchorCol) {
    const int count = record.rows * record.columns;
    // Both sizes are tested on their own because two negative ones multiply to a positive count.
    if (record.rows <= 0 || record.columns <= 0 || record.grid.size() != static_cast<std::size_t>(count))
        return false;
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        int order = record.grid[static_cast<std::size_t>(i)];
        if (order < 0 || order >= count || seen[static_cast<std::size_t>(order)]) return false;
        seen[static_cast<std::size_t>(order)] = true;
        if (order == record.archor) {
            // With 3 columns, an anchor at index 4 sits in row 1, column 1.
            anchorRow = i / record.columns;
            anchorCol = i % record.columns;
        }
    }
    // The full pass has shown that each number from 0 to count - 1 occurs once, so an anchor in
    // range was met in the loop and both outputs are set.
    return record.archor >= 0 && record.archor < count;
}

} // namespace

Engine::Vector3 FormationCell::Position() const { return formationObject_->TransformPoint(localPosition); }

Engine::GameObject* FormationCell::GetGameObject() {
    if (object_ == nullptr) {
        object_ = Engine::GameObject::Create("archor_" + std::to_string(row) + "_" + std::to_string(col),
                                             formationObject_);
        object_->SetLocalPosition(localPosition);
    }
    return object_;
}

void Formation::formationData(const FormationData* record) {
    _formationData = record;
    ResetBoard();
}

void Formation::DestroyCells() {
    for (FormationCell& cell : cellStore_)
        if (cell.object_ != nullptr) Engine::Object::DestroyImmediate(cell.object_);
    cellStore_.clear();
    cells.clear();
    board.clear();
    rows = columns = 0;
}

void Formation::ResetBoard() {
    // Clearing first means that a null or refused record leaves an empty formation, not the
    // previous layout.
    DestroyCells();
    if (_formationData == nullptr) return;
    const FormationData& record = *_formationData;
    int anchorRow = 0;
    int anchorCol = 0;
    if (!CheckRecord(record, anchorRow, anchorCol)) {
        Core::Debugger::LogError("Formation " + std::to_string(record.id) +
                                 ": the grid is no permutation of its cells or lacks the anchor " +
                                 std::to_string(record.archor));
        return;
    }
    rows = record.rows;
    columns = record.columns;
    cells.assign(static_cast<std::size_t>(rows * columns), nullptr);
    board.assign(static_cast<std::size_t>(rows),
                 std::vector<FormationCell*>(static_cast<std::size_t>(columns), nullptr));
    // Sized once: the pointers into it stand until the next record.
    cellStore_.resize(cells.size());
    FormationCell* cell = cellStore_.data();
    for (int col = 0; col < columns; ++col) {
        for (int row = 0; row < rows; ++row, ++cell) {
            cell->row = row;
            cell->col = col;
            cell->order = record.grid[static_cast<std::size_t>(row * columns + col)];
            // x grows with the column and z falls with the row: with the anchor at row 1, column 1
            // and both spacings 2, the cell at row 0, column 2 lies at (2, 0, 2).
            cell->localPosition = {record.spacingX * static_cast<float>(col - anchorCol), 0.0f,
                                   record.spacingY * static_cast<float>(anchorRow - row)};
            cell->formationObject_ = GetGameObject();
            cells[static_cast<std::size_t>(cell->order)] = cell;
            board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = cell;
        }
    }
}

Engine::Vector3 Formation::centerPosition() const {
    if (board.empty()) return GetGameObject()->Position();
    // Integer halves: 4 rows and 5 columns give row 2, column 2, wherever the anchor is.
    return board[static_cast<std::size_t>(rows / 2)][static_cast<std::size_t>(columns / 2)]->Position();
}

FormationCell* Formation::GetSpecialFormationCell(int row, int col) const {
    for (FormationCell* cell : cells)
        if (cell != nullptr && cell->row == row && cell->col == col) return cell;
    return nullptr;
}

FormationCell* Formation::GetSpecialFormationCell(int order) const {
    if (order < 0 || static_cast<std::size_t>(order) >= cells.size() ||
        cells[static_cast<std::size_t>(order)] == nullptr)
        return nullptr;
    // Without a column 2 the answer is nothing, not a cell of another column.
    return GetSpecialFormationCell(cells[static_cast<std::size_t>(order)]->row, 2);
}

FormationCell* Formation::SearchVacantFormationCell(int cellRow, int cellCol, int delta) const {
    // delta may be negative, and a step off the row gives null. Only the place is looked up, not
    // whether something stands there.
    return GetSpecialFormationCell(cellRow, cellCol + delta);
}

} // namespace Vek::Module::Battle
