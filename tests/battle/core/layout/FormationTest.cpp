/*
 * Builds formation records in code, hands them to a Formation component on a fresh game object and
 * checks the cells that result: where they stand, how they are looked up, when their objects come
 * into being and which records are turned down. Each test takes a record from Grid, alters it if
 * needed and passes it through Make. The record goes in by address, so a test keeps it in a local
 * for as long as it uses the formation.
 */
#include "battle/core/layout/Formation.h"

#include "battle/core/data/UnitRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Vek::Module::Battle {
namespace {

// Numbers the cells row by row from 0, so a cell's order is row * columns + column and equals its
// index in the grid: in a 3 by 5 grid, row 1, column 4 has order 9. The expectations below rely on
// this. The anchor is given as an order number too.
FormationData Grid(int rows, int columns, int anchor, float spacing) {
    FormationData record;
    record.id = 1;
    record.rows = rows;
    record.columns = columns;
    record.archor = anchor;
    record.grid.resize(static_cast<std::size_t>(rows * columns));
    std::iota(record.grid.begin(), record.grid.end(), 0);
    record.spacingX = record.spacingY = spacing;
    return record;
}

class FormationTest : public ::testing::Test {
protected:
    Formation* Make(const FormationData& record) {
        Engine::GameObject* object = Engine::GameObject::Create("legion");
        auto* formation = object->AddComponent<Formation>();
        formation->formationData(&record);
        return formation;
    }

    // Constructed before a test body runs and destroyed after it, so a scene exists whenever Make
    // creates an object.
    Engine::Scene scene;
};

TEST_F(FormationTest, CellsStandAroundTheAnchor) {
    FormationData record = Grid(3, 3, 4, 2.0f);
    Formation* formation = Make(record);
    ASSERT_EQ(formation->cells.size(), 9u);
    // The anchor, order 4, is row 1, column 1. Cell (0, 2) lies one column after it, so x is 1 * 2
    // = 2, and one row before it, so z is +2: z falls as the row number rises.
    FormationCell* cell = formation->GetSpecialFormationCell(0, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->order, 2);
    EXPECT_EQ(cell->GetGameObject()->Name(), "archor_0_2");
    EXPECT_EQ(cell->GetGameObject()->LocalPosition(), (Engine::Vector3{2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(formation->cells[4]->GetGameObject()->LocalPosition(), Engine::Vector3{})
        << "the anchor at the origin";
    EXPECT_EQ(formation->board[2][0]->order, 6);
}

TEST_F(FormationTest, CellsAreFoundByPlaceAndByOrder) {
    FormationData record = Grid(3, 5, 0, 1.0f);
    Formation* formation = Make(record);
    EXPECT_EQ(formation->centerPosition(), formation->board[1][2]->GetGameObject()->Position());
    // The lookup by order keeps only the row of the order it is given and answers that row's
    // column 2. Order 11 is in row 2, so the cell found is order 12, not 11 itself. Order 15 is
    // one past the last cell.
    FormationCell* special = formation->GetSpecialFormationCell(11); // row 2, column 1
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->row, 2);
    EXPECT_EQ(special->col, 2);
    EXPECT_EQ(formation->GetSpecialFormationCell(15), nullptr);
    // The last argument shifts the column: row 1, column 3 + 1 = 4 is order 9, while column 4 + 1
    // = 5 does not exist.
    EXPECT_EQ(formation->SearchVacantFormationCell(1, 3, 1)->order, 9);
    EXPECT_EQ(formation->SearchVacantFormationCell(1, 4, 1), nullptr) << "past the last column";

    FormationData narrow = Grid(2, 2, 0, 1.0f);
    EXPECT_EQ(Make(narrow)->GetSpecialFormationCell(1), nullptr) << "a grid without column 2";
}

TEST_F(FormationTest, GridsThatAreNoLayoutAreRefused) {
    struct Case {
        const char* what;
        std::vector<int> grid;
        int anchor;
    };
    // Each case breaks one rule of a 2 by 2 grid and keeps the others. The repeated 1 also means
    // that order 2 is missing.
    const Case cases[] = {
        {"a repeated order number", {0, 1, 1, 3}, 0},
        {"an order number outside the grid", {0, 1, 2, 4}, 0},
        {"too few cells", {0, 1, 2}, 0},
        {"an anchor outside the grid", {0, 1, 2, 3}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormationData record = Grid(2, 2, c.anchor, 1.0f);
        record.grid = c.grid;
        // The capture has to exist before Make, because the refusal is logged while the record is
        // being set.
        Core::Testing::LogCapture log;
        Formation* formation = Make(record);
        EXPECT_TRUE(formation->cells.empty());
        EXPECT_EQ(formation->GetGameObject()->ChildCount(), 0u);
        EXPECT_EQ(formation->GetSpecialFormationCell(0, 0), nullptr);
        EXPECT_EQ(formation->SearchVacantFormationCell(0, 0, 0), nullptr);
        EXPECT_EQ(log.Count("Formation 1"), 1);
    }
}

// A cell is read through the formation's object as its own object would read it, bit for
// bit, under a formation that is moved, turned and scaled; its object is made only when asked.
TEST_F(FormationTest, ACellReadsAsItsObjectWithoutMakingIt) {
    // The spacing, angles and scales are uneven values, so a sum done in another order than the
    // object's own would be likely to differ in the last bits.
    FormationData record = Grid(2, 3, 1, 1.7f);
    Formation* formation = Make(record);
    Engine::GameObject* legion = formation->GetGameObject();
    Engine::GameObject* parent = Engine::GameObject::Create("field");
    parent->SetLocalEulerAngles({0.0f, 33.3f, 0.0f});
    legion->SetParent(parent);
    legion->SetLocalPosition({3.1f, 0.2f, -7.9f});
    legion->SetLocalEulerAngles({0.0f, 181.7f, 0.0f});
    legion->SetLocalScale({1.3f, 1.0f, 0.9f});
    // The positions are read before the loop that asks for objects; otherwise the child count of 0
    // could not be checked.
    std::vector<Engine::Vector3> read;
    for (const FormationCell* cell : formation->cells) read.push_back(cell->Position());
    EXPECT_EQ(legion->ChildCount(), 0u) << "no cell was asked for its object";
    for (FormationCell* cell : formation->cells) {
        SCOPED_TRACE(cell->order);
        Engine::GameObject* object = cell->GetGameObject();
        EXPECT_EQ(object->Parent(), legion);
        EXPECT_EQ(object, cell->GetGameObject()) << "made once";
        EXPECT_TRUE(Engine::SameBits(object->Position(), read[static_cast<std::size_t>(cell->order)]));
    }
    EXPECT_EQ(legion->ChildCount(), formation->cells.size());
}

TEST_F(FormationTest, ANewRecordReplacesTheCells) {
    FormationData big = Grid(3, 3, 4, 1.0f);
    FormationData small = Grid(1, 2, 0, 1.0f);
    Formation* formation = Make(big);
    // Objects are made on request, so all nine are asked for first to give the new record
    // something to remove.
    for (FormationCell* cell : formation->cells) cell->GetGameObject();
    ASSERT_EQ(formation->GetGameObject()->ChildCount(), 9u);
    formation->formationData(&small);
    EXPECT_EQ(formation->cells.size(), 2u);
    EXPECT_EQ(formation->GetGameObject()->ChildCount(), 0u) << "the old cells' objects are gone";
    EXPECT_EQ(formation->cells[1]->GetGameObject()->LocalPosition(), (Engine::Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(formation->GetGameObject()->ChildCount(), 1u);
    EXPECT_EQ(formation->rows, 1);
}

} // namespace
} // namespace Vek::Module::Battle
