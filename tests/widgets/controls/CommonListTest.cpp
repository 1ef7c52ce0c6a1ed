/*
 * Drives a CommonList with integer records and checks which cells it ends up with, what they show,
 * and where and at what scale they sit. Cells found under the grid are used first, and further
 * ones are cloned from a template. Records handed to `source` are shown on the next frame and not
 * at once, so the tests run a frame between setting records and looking at cells. The fixture adds
 * the list component last, after the cells it is to find.
 */
#include "ListTestScene.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/UIGrid.h"
#include "widgets/controls/CommonList.h"

#include <string>
#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;

// Keeps the integer it was given. The -1 it starts with marks a cell that never received a record.
class NumberCell : public Engine::CloneableComponent<NumberCell>, public ISource<int> {
public:
    void source(const int& value) override { value_ = value; }
    const int& source() const override { return value_; }

private:
    int value_ = -1;
};

// Gives the list a component type of its own, by which the test finds it again on a copied object.
class NumberList : public Engine::CloneableComponent<NumberList, CommonList<NumberCell, int>> {};

class CommonListTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        listObject = GameObject::Create("List", root);
        GameObject* gridObject = GameObject::Create("Grid", listObject);
        grid = gridObject->AddComponent<Engine::UIGrid>();
        grid->arrangement = Engine::UIGrid::Arrangement::Vertical;
        // Rows are 50 apart and run downwards, so cell 4 belongs at y = -200.
        grid->cellHeight = 50.f;
    }
    // `count` cells already placed under the grid on the template.
    NumberList* MakeList(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* cell = GameObject::Create("Cell" + std::to_string(i), grid->GetGameObject());
            // A scale other than 1 makes it visible whether cloned cells take over the template's
            // scale.
            cell->SetLocalScale({2.f, 2.f, 1.f});
            cell->AddComponent<NumberCell>();
        }
        // The cells exist before the list does. With a count of 0 it finds no template and reports
        // that as an error.
        return listObject->AddComponent<NumberList>();
    }
    // Gives one number per cell in list order, with -1 for a hidden cell. An active cell that was
    // never filled reads -1 too, so tests should not use -1 as a record.
    std::vector<int> Shown(const NumberList& list) {
        std::vector<int> shown;
        for (NumberCell* cell : list.cells)
            shown.push_back(cell->GetGameObject()->ActiveSelf() ? cell->source() : -1);
        return shown;
    }

    GameObject* listObject = nullptr;
    Engine::UIGrid* grid = nullptr;
};

TEST_F(CommonListTest, GrowsForMoreRecordsAndOnlyHidesSurplusCells) {
    NumberList* list = MakeList(3);
    list->source({10, 11, 12, 13, 14});
    Frames(1);
    ASSERT_EQ(list->cells.size(), 5u);
    EXPECT_EQ(Shown(*list), (std::vector<int>{10, 11, 12, 13, 14}));
    // The grid placed every cell, new ones included.
    EXPECT_FLOAT_EQ(list->cells[4]->GetGameObject()->LocalPosition().y, -200.f);

    list->source({20, 21});
    Frames(1);
    // Going from five records to two keeps five cells and hides three, so a later longer list can
    // use them again.
    ASSERT_EQ(list->cells.size(), 5u);
    EXPECT_EQ(Shown(*list), (std::vector<int>{20, 21, -1, -1, -1}));

    list->source({});
    Frames(1);
    EXPECT_EQ(Shown(*list), (std::vector<int>{-1, -1, -1, -1, -1}));
}

// Copying a list must also redirect its cells: if the copy still pointed at the first list's
// cells, filling it would change those instead.
TEST_F(CommonListTest, ACopiedListFillsItsOwnCellsAndNotTheOriginals) {
    NumberList* original = MakeList(2);
    Frames(1);
    GameObject* copy = Engine::Object::Instantiate(*listObject, root);
    auto* list = copy->GetComponent<NumberList>();
    ASSERT_NE(list, nullptr) << "a list in a template survives the window's copy";
    list->source({7, 8, 9});
    Frames(1);
    // The copy comes with two cells and grows to three, so both the copied cells and the newly
    // cloned one are checked for their parent.
    ASSERT_EQ(list->cells.size(), 3u);
    EXPECT_EQ(Shown(*list), (std::vector<int>{7, 8, 9}));
    for (NumberCell* cell : list->cells) EXPECT_TRUE(cell->GetGameObject()->IsChildOf(copy));
    EXPECT_EQ(Shown(*original), (std::vector<int>{-1, -1})) << "the template's cells stay as they were";
}

// A template inside the container is itself a cell, and clones match its scale of 2. A template
// kept elsewhere is no cell: one record gives one cell, under the list's object, at scale 1
// despite the template's 3.
TEST_F(CommonListTest, NewCellsTakeTheTemplateScaleOnlyWhenTheTemplateSitsInTheContainer) {
    NumberList* inside = MakeList(1);
    inside->source({1, 2});
    Frames(1);
    EXPECT_FLOAT_EQ(inside->cells[1]->GetGameObject()->LocalScale().x, 2.f);

    GameObject* other = GameObject::Create("Other", root);
    GameObject* templ = GameObject::Create("Template", root);
    templ->SetLocalScale({3.f, 3.f, 1.f});
    templ->AddComponent<NumberCell>();
    auto* outside = other->AddComponent<NumberList>();
    outside->cellPrefab = templ;
    outside->source({1});
    Frames(1);
    ASSERT_EQ(outside->cells.size(), 1u);
    EXPECT_FLOAT_EQ(outside->cells[0]->GetGameObject()->LocalScale().x, 1.f);
    EXPECT_EQ(outside->cells[0]->GetGameObject()->Parent(), other);
}

TEST_F(CommonListTest, RecordsSetTwiceInOneFrameRebuildOnceWithTheLast) {
    NumberList* list = MakeList(1);
    Frames(1);
    list->source({1, 2, 3});
    list->source({7});
    Frames(1);
    // Surplus cells are hidden and not removed, so a rebuild for {1, 2, 3} would have left three
    // cells behind. A size of 1 proves that the first records were never built.
    EXPECT_EQ(list->cells.size(), 1u);
    EXPECT_EQ(Shown(*list), (std::vector<int>{7}));
}

TEST_F(CommonListTest, BadTemplatesLeaveTheListUnconfigured) {
    std::vector<std::string> errors;
    const int id = Engine::EngineLog::AddListener(
        [&](Engine::LogType type, std::string_view message, std::string_view, bool) {
            // Other log types are left out, as the errors are compared as a complete list further
            // down.
            if (type == Engine::LogType::Error) errors.emplace_back(message);
        });
    NumberList* empty = MakeList(0);
    GameObject* other = GameObject::Create("Other", root);
    auto* wrong = other->AddComponent<NumberList>();
    wrong->cellPrefab = GameObject::Create("Plain", root);
    Frames(1);
    // The listener writes to a vector of this test, so it has to go before the test returns.
    Engine::EngineLog::RemoveListener(id);
    EXPECT_FALSE(empty->IsConfigured());
    EXPECT_FALSE(wrong->IsConfigured());
    // The messages come in the order the lists were created: no template at all, then a template
    // without the cell component.
    EXPECT_EQ(errors, (std::vector<std::string>{"Miss cellPrefab !", "Bad cellPrefab, missing NumberCell!"}));
    empty->source({1});
    Frames(1); // an unconfigured list ignores records instead of failing
    EXPECT_TRUE(empty->cells.empty());
}

} // namespace
} // namespace Vek::Module::Widgets
