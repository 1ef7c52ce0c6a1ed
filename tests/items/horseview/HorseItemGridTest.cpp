// The horse pickers' item grid: the cells it shows for a list, the widening of a grid
// without minimum rows into one row of every item, and the tooltip switch.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"
#include "items/horseview/HorseItemGrid.h"
#include "tests/items/horses/HorseTestKit.h"
#include "widgets/icons/ItemIcon.h"

#include <set>

namespace Vek::Module::Horse::Testing {
namespace {

// Puts live grids under a clip panel and reads back how many columns, icons and cells they have
// after a list is handed over. A test takes a grid that has already made its first icons, then
// UpdateGrid may widen it and add more. The scene must be active before the first object is
// created, and the icon template and clip must exist before a grid is asked for.
class HorseItemGridTest : public HorseFixture {
protected:
    HorseItemGridTest() {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* clip = Engine::GameObject::Create("Clip");
        clip->AddComponent<Engine::UIPanel>()->baseClipRegion = {0.f, -200.f, 400.f, 400.f};
        iconTemp = Engine::GameObject::Create("Icon")->AddComponent<CommonUI::ItemIcon>();
        clip_ = clip;
    }
    ~HorseItemGridTest() override { scene.reset(); }
    HorseItemGrid* Grid(int minRows) {
        // The layout sets the grid's fields before the grid makes its pool.
        Engine::GameObject* node = Engine::GameObject::Create("Grid", clip_);
        node->SetActive(false);
        auto* grid = node->AddComponent<HorseItemGrid>();
        grid->icontemp = iconTemp;
        grid->panel = clip_->GetComponent<Engine::UIPanel>();
        grid->minRows = minRows;
        // Activation is what makes the first icons, so the template, panel and row count must be
        // in place by now. Setting minRows later would come after the pool was sized.
        node->SetActive(true);
        return grid;
    }
    std::vector<Inventory::ItemPtr> Horses(int n) {
        std::vector<Inventory::ItemPtr> horses;
        for (int i = 0; i < n; ++i) horses.push_back(factory.MakeItem(kOrange, 1));
        return horses;
    }

    std::unique_ptr<Engine::Scene> scene;
    Engine::GameObject* clip_ = nullptr;
    CommonUI::ItemIcon* iconTemp = nullptr;
};

TEST_F(HorseItemGridTest, AGridWithoutMinimumRowsWidensToOneRowOfEveryItem) {
    const struct {
        // With four columns, minRows 4 gives 16 cells shown and a pool of 20, one row more; 17
        // items need the fifth row, so 20 are shown. Without minimum rows, six items widen the
        // grid to six columns and six icons, yet the shown count is 8: six rounded up to a
        // multiple of the starting four, not of the new six.
        int minRows, items, columns, icons, shown;
    } cases[] = {
        {4, 10, 4, 20, 16},
        {4, 17, 4, 20, 20},
        {0, 3, 4, 4, 4},
        {0, 6, 6, 6, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minRows << " rows, " << c.items << " items");
        HorseItemGrid* grid = Grid(c.minRows);
        grid->UpdateGrid(Horses(c.items), nullptr);
        EXPECT_EQ(grid->columns, c.columns);
        EXPECT_EQ(grid->Icons().size(), static_cast<std::size_t>(c.icons));
        EXPECT_EQ(grid->IconDisp(), c.shown);
        if (c.minRows != 0) continue;
        std::set<float> rows;
        int showing = 0;
        // Icons of one row share the same y, so a second value in the set would mean a wrapped
        // row. An icon with no item is an empty cell: three items leave one of the four icons
        // empty.
        for (CommonUI::ItemIcon* icon : grid->Icons()) {
            rows.insert(icon->GetGameObject()->LocalPosition().y);
            showing += icon->MItem() ? 1 : 0;
        }
        EXPECT_EQ(rows.size(), 1u) << "one row";
        EXPECT_EQ(showing, c.items) << "every item in view at once";
    }
}

TEST_F(HorseItemGridTest, TheTooltipSwitchReachesTheIconsButNotTheSettingOfNewOnes) {
    HorseItemGrid* grid = Grid(0);
    grid->TooltipsEnable(true);
    // Icon 0 is there before any UpdateGrid, made when the grid was activated.
    EXPECT_TRUE(grid->Icons()[0]->ToolTipsEnable());
    grid->UpdateGrid(Horses(6), nullptr);
    // Six items widen the row from four icons to six, so icon 5 was made after the switch was
    // thrown and did not get it.
    EXPECT_FALSE(grid->Icons()[5]->ToolTipsEnable()) << "the icons made for the wider row take the setting";
}

} // namespace
} // namespace Vek::Module::Horse::Testing
