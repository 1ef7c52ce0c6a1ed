/*
 * Checks that PropGrid spreads attributes over a fixed pool of items, two to a row, and puts just
 * the rows it needs into its main grid. The fixture builds the pool by hand, and the test calls
 * SetProps three times on the same grid, so each call must also undo what the one before left
 * active.
 */
#include "ListTestScene.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "widgets/controls/PropGrid.h"

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;
using Engine::UIGrid;

class PropGridTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameObject* panel = GameObject::Create("props", root);
        grid = panel->AddComponent<PropGrid>();
        grid->mainGrid = GameObject::Create("main", panel)->AddComponent<UIGrid>();
        grid->mainGrid->arrangement = UIGrid::Arrangement::Vertical;
        grid->mainGrid->cellHeight = 30.f;
        // Rows start under the panel, not under the main grid, so RowsInMainGrid counts just those
        // that SetProps moves there.
        for (int row = 0; row < PropGrid::Max / 2; ++row)
            grid->hGrids.push_back(GameObject::Create("row", panel)->AddComponent<UIGrid>());
        for (int i = 0; i < PropGrid::Max; ++i) {
            GameObject* object = GameObject::Create("item", panel);
            auto* item = object->AddComponent<PropItem>();
            item->nameLabel = GameObject::Create("name", object)->AddComponent<Engine::UILabel>();
            item->valueLabel = GameObject::Create("value", object)->AddComponent<Engine::UILabel>();
            grid->items.push_back(item);
        }
    }
    int RowsInMainGrid() const { return static_cast<int>(grid->mainGrid->GetGameObject()->ChildCount()); }

    PropGrid* grid = nullptr;
};

TEST_F(PropGridTest, AttributesFillRowsOfTwoAndOnlyUsedRowsJoinTheMainGrid) {
    grid->SetProps({{"Attack", "120"}, {"Defence", "80"}, {"Health", "3000"}});
    // j is the index of the last used row, not a count: three attributes take rows 0 and 1, and
    // two rows of 30 give the height 60.
    EXPECT_EQ(grid->j, 1);
    EXPECT_EQ(RowsInMainGrid(), 2);
    EXPECT_FLOAT_EQ(grid->GetHight(), 60.f);
    for (int i = 0; i < PropGrid::Max; ++i)
        EXPECT_EQ(grid->items[static_cast<std::size_t>(i)]->GetGameObject()->ActiveSelf(), i < 3) << i;
    EXPECT_EQ(grid->items[2]->GetGameObject()->Parent(), grid->hGrids[1]->GetGameObject());
    EXPECT_EQ(grid->items[2]->nameLabel->text().rfind("Health", 0), 0u);
    EXPECT_EQ(grid->items[2]->valueLabel->text(), "3000");

    // Seven attributes: only six fit.
    std::vector<Prop> many(7, Prop{"Speed", "1"});
    grid->SetProps(many);
    EXPECT_EQ(grid->j, 2);
    EXPECT_EQ(RowsInMainGrid(), 3);

    // None at all still keeps the first row in the grid.
    grid->SetProps({});
    // j is 0 here although no item is in use, so j alone does not tell an empty grid from one with
    // a single filled row.
    EXPECT_EQ(grid->j, 0);
    EXPECT_EQ(RowsInMainGrid(), 1);
    for (PropItem* item : grid->items) EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Widgets
