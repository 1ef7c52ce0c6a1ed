// The recycling grid of item icons: how many cells it shows, which item each pooled
// icon shows as the clip region scrolls, the selection flags, and a finger on an icon.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemGrid.h"
#include "tests/ui/FingerDrag.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// Shows a long item list through a small fixed pool of icons, four to a row, inside a clip panel.
// UpdateGrid takes the list and the selected item; when the clip region moves, OnClipMove works
// out the first visible row and gives the pooled icons other items. Icons() is indexed by place in
// the pool but GetIcon by place in the list, and the two differ once the grid has scrolled. The
// last test leaves the fixture's grid alone and drives one made by ItemGrid::Build with a
// simulated finger.
class ItemGridTest : public ItemFixture {
protected:
    ItemGridTest() {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* view = Engine::GameObject::Create("Clip");
        panel = view->AddComponent<Engine::UIPanel>();
        // A clip region whose top edge lies at the grid's top.
        panel->baseClipRegion = {0.f, -200.f, 400.f, 400.f};
        Engine::GameObject* temp = Engine::GameObject::Create("Icon");
        temp->SetActive(false);
        iconTemp = temp->AddComponent<CommonUI::ItemIcon>();
        Engine::GameObject* node = Engine::GameObject::Create("Grid", view);
        // The node stays inactive while the grid is added and gets its template and panel, so its
        // start-up on activation finds both set. The pool is already there before the first
        // UpdateGrid.
        node->SetActive(false);
        grid = node->AddComponent<ItemGrid>();
        grid->icontemp = iconTemp;
        grid->panel = panel;
        node->SetActive(true);
    }
    ~ItemGridTest() override { scene.reset(); }
    std::vector<ItemPtr> Items(int n) {
        std::vector<ItemPtr> items;
        // All items share one id, so tests tell them apart by pointer or by count, which is the
        // index plus one.
        for (int i = 0; i < n; ++i) items.push_back(factory.MakeItem(kBread, i + 1));
        return items;
    }
    int Shown() const {
        int shown = 0;
        // An icon without an item is a blank cell and is not counted.
        for (CommonUI::ItemIcon* icon : grid->Icons()) shown += icon->MItem() ? 1 : 0;
        return shown;
    }

    std::unique_ptr<Engine::Scene> scene;
    Engine::UIPanel* panel = nullptr;
    CommonUI::ItemIcon* iconTemp = nullptr;
    ItemGrid* grid = nullptr;
};

TEST_F(ItemGridTest, ThePoolHoldsOneRowMoreThanTheGridShowsAndCellsRoundUpToFour) {
    ASSERT_EQ(grid->Icons().size(), 20u);
    grid->UpdateGrid(Items(3), nullptr);
    // Three items need one row, yet the grid keeps four rows of cells, 16 in all, as its least
    // size.
    EXPECT_EQ(grid->IconDisp(), 16);
    EXPECT_EQ(Shown(), 3);
    grid->UpdateGrid(Items(21), nullptr);
    // 21 items need six rows, so 24 cells, more than the 20 icons in the pool.
    EXPECT_EQ(grid->IconDisp(), 24);
    // Index 5 is the second column of the second row, one step of 91 across and 93 down from the
    // first cell: x = 141, y = -145.
    EXPECT_EQ(grid->GetItemPosition(5).x, 9 + 41 + 91);
    EXPECT_EQ(grid->GetItemPosition(5).y, -11 - 93 - 41);
}

TEST_F(ItemGridTest, ScrollingAWholeRowShiftsTheItemsAndAFractionChangesNothing) {
    const auto items = Items(30);
    grid->UpdateGrid(items, items[6].get());
    EXPECT_EQ(grid->Icons()[0]->MItem(), items[0]);
    EXPECT_TRUE(grid->CheckSelect(*items[6]));
    panel->clipOffset({0.f, -50.f});
    grid->OnClipMove();
    EXPECT_EQ(grid->CachedFrom(), 0) << "part of a row";
    // A row is 93 high, so an offset of 50 is still row 0 and 93 is exactly row 1.
    panel->clipOffset({0.f, -93.f});
    grid->OnClipMove();
    EXPECT_EQ(grid->CachedFrom(), 1);
    // The first shown row is 1, so the pool starts at item 1 * 4 = 4, and item 6 sits in icon 6 -
    // 4 = 2.
    EXPECT_EQ(grid->Icons()[0]->MItem(), items[4]);
    EXPECT_EQ(grid->GetIcon(6), grid->Icons()[2]);
    // Selection belongs to the item: its mark moves from icon 6 to icon 2 along with it.
    EXPECT_TRUE(grid->Icons()[2]->IsSelected());
    // 24 - 4 = 20 is one past the last pool index and 3 - 4 = -1 lies before the first. Both items
    // exist in the list, but no icon shows them now.
    EXPECT_EQ(grid->GetIcon(4 + 20), nullptr) << "just past the pool";
    EXPECT_EQ(grid->GetIcon(3), nullptr) << "before the first shown row";
}

TEST_F(ItemGridTest, AShorterListEmptiesTheIconsPastItsEnd) {
    grid->UpdateGrid(Items(10), nullptr);
    grid->SelectItemPred([](const Item& item) { return item.Count() % 2 == 0; });
    EXPECT_TRUE(grid->Icons()[1]->IsSelected());
    EXPECT_FALSE(grid->Icons()[0]->IsSelected());
    grid->UpdateGrid(Items(2), nullptr);
    EXPECT_EQ(Shown(), 2);
    // The new second item also has an even count, so this holds only if the update drops the
    // earlier predicate's selection.
    EXPECT_FALSE(grid->Icons()[1]->IsSelected());
    grid->ClearSelect();
    EXPECT_FALSE(grid->CheckSelect(ItemFake{})) << "an item not in the grid";
}

TEST_F(ItemGridTest, AFingerOnAnIconDragsTheScrollViewAndTheGridFollows) {
    const Vek::Testing::FingerScreen screen;
    Engine::GameObject* clip = Engine::GameObject::Create("Scroll", screen.root);
    auto* clipPanel = clip->AddComponent<Engine::UIPanel>();
    clipPanel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // Four rows of icons in view.
    clipPanel->baseClipRegion = {186.f, -185.f, 380.f, 370.f};
    clip->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Vertical;
    Engine::GameObject* face = Engine::GameObject::Create("Face", screen.root);
    face->AddComponent<Engine::UISprite>()->SetDimensions(82, 82);
    // The collider is what the finger hits, so the template needs it before the pool is made from
    // it.
    face->AddComponent<Engine::UICollider>();
    ItemGrid* scrolled = ItemGrid::Build(clip, face->AddComponent<CommonUI::ItemIcon>());
    ASSERT_NE(scrolled, nullptr);
    scrolled->UpdateGrid(Items(30), nullptr);

    Vek::Testing::FingerScreen::Drag(scrolled->Icons()[5]->GetGameObject(), {0.f, -150.f});
    EXPECT_LT(clipPanel->clipOffset().y, -100.f) << "the grid moved up under the finger";
    // With rows of 93, a drag of 150 passes one whole row but not two.
    EXPECT_EQ(scrolled->CachedFrom(), 1) << "and its icons moved on by a row";
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
