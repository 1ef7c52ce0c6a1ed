/*
 * Drives two kinds of scrolling list with records that equal their own index, so a cell's record
 * tells which row it shows. RingList turns a small ring of proxies and lays out when a frame runs;
 * LightList holds a proxy for every record and gives cells to the rows in view as soon as the clip
 * offset changes. A test builds a list, hands it records through source and runs a frame before it
 * reads the result. Scrolling down means a more negative y in clipOffset.
 */
#include "ListTestScene.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "widgets/controls/CommonProxyList.h"
#include "widgets/controls/ProxyList.h"

#include <map>
#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;

class RowCell : public Engine::CloneableComponent<RowCell>, public ISource<int> {
public:
    void source(const int& value) override {
        value_ = value;
        ++given;
    }
    const int& source() const override { return value_; }

    int given = 0; // records received, the empty one included

private:
    // Records never yields -1, and the empty record is 0, so a cell that was given nothing can be
    // told from one that was cleared.
    int value_ = -1;
};

class RingProxy : public Engine::CloneableComponent<RingProxy, CommonProxyListCell<RowCell, int>> {};
class RingList : public CommonProxyList<RingProxy, RowCell, int> {};
class LightProxy : public Engine::CloneableComponent<LightProxy, ProxyListCell<RowCell, int>> {};
class LightList : public ProxyList<LightProxy, RowCell, int> {};

// A clipping panel 300 wide and `viewHeight` high with a vertical grid of rows 100 high.
class ProxyListTest : public Testing::SceneTest {
protected:
    template <class List, class Proxy>
    List* MakeList(float viewHeight,
                   Engine::UIPanel::Clipping clipping = Engine::UIPanel::Clipping::SoftClip) {
        GameObject* listObject = GameObject::Create("List", root);
        panel = listObject->AddComponent<Engine::UIPanel>();
        panel->clipping = clipping;
        // The region is given by its centre and size, so a centre of half the height below zero
        // puts the top edge at y = 0: a height of 400 covers 0 down to -400, where the first rows
        // lie.
        panel->baseClipRegion = {0.f, -viewHeight / 2.f, 300.f, viewHeight};
        GameObject* gridObject = GameObject::Create("Grid", listObject);
        grid = gridObject->AddComponent<Engine::UIGrid>();
        grid->arrangement = Engine::UIGrid::Arrangement::Vertical;
        grid->cellWidth = 300.f;
        grid->cellHeight = 100.f;
        // The cell template hangs under the root, outside the grid, so it does not take a place
        // among the rows; the proxy template below does sit in the grid.
        GameObject* cellTemplate = GameObject::Create("RowTemplate", root);
        cellTemplate->AddComponent<RowCell>();
        cellTemplate->SetActive(false);
        GameObject* proxyTemplate = GameObject::Create("Proxy", gridObject);
        proxyTemplate->AddComponent<Proxy>()->cellPrefab = cellTemplate;
        // The list component is added last, when the panel, the grid and the proxy template
        // already exist.
        return listObject->AddComponent<List>();
    }
    static std::vector<int> Records(int count) {
        std::vector<int> records;
        for (int i = 0; i < count; ++i) records.push_back(i);
        return records;
    }

    Engine::UIPanel* panel = nullptr;
    Engine::UIGrid* grid = nullptr;
};

TEST_F(ProxyListTest, RingHoldsJustEnoughProxiesForTheView) {
    struct Case {
        float viewHeight;
        std::size_t proxies;
    };
    // The expected counts equal the whole rows that fit plus four: 400 and 450 both fit four rows
    // and need 8, while 360 fits three and needs 7.
    for (const Case& c : {Case{400.f, 8}, Case{450.f, 8}, Case{360.f, 7}}) {
        SCOPED_TRACE(c.viewHeight);
        RingList* list = MakeList<RingList, RingProxy>(c.viewHeight);
        list->source(Records(10000));
        Frames(2);
        EXPECT_EQ(list->cells.size(), c.proxies);
        // The placeholder spans the full list, 10000 rows of 100, although a handful of proxies
        // exist.
        EXPECT_EQ(list->placeholder->height(), 1000000);
        EXPECT_EQ(list->placeholder->width(), 20);
        // The next pass builds another list under the same root, so this one is destroyed and a
        // frame is run before it.
        Engine::Object::Destroy(list->GetGameObject());
        Frames(1);
    }
}

TEST_F(ProxyListTest, RingDeactivatesProxiesBeyondAShortList) {
    RingList* list = MakeList<RingList, RingProxy>(400.f);
    list->source(Records(3));
    Frames(2);
    std::map<int, int> shown; // record -> y
    int inactive = 0;
    for (RingProxy* proxy : list->cells) {
        if (!proxy->GetGameObject()->ActiveSelf())
            ++inactive;
        else if (proxy->isVisible())
            shown[proxy->source()] = static_cast<int>(proxy->GetGameObject()->LocalPosition().y);
    }
    // A view of 400 holds a ring of eight; three records leave five proxies with nothing to show.
    EXPECT_EQ(inactive, 5);
    EXPECT_EQ(shown, (std::map<int, int>{{0, 0}, {1, -100}, {2, -200}}));
}

TEST_F(ProxyListTest, ScrollingOneRowTurnsTheRingAndKeepsRecordsOnTheirProxies) {
    RingList* list = MakeList<RingList, RingProxy>(400.f);
    list->source(Records(100));
    Frames(2);
    std::map<int, RingProxy*> before;
    for (RingProxy* proxy : list->cells)
        if (proxy->isVisible()) before[proxy->source()] = proxy;
    // Six proxies are visible although cachedTo is 4: the ring shows one row beyond the cached
    // range. The other two of the eight are spare.
    ASSERT_EQ(before.size(), 6u); // records 0..5
    EXPECT_EQ(list->cachedFrom(), 0);
    EXPECT_EQ(list->cachedTo(), 4);

    panel->clipOffset({0.f, -100.f});
    panel->clipOffset({0.f, -100.f}); // several events in a frame still lay out once
    Frames(1);
    // An offset of 100 over rows of 100 moves the first index from 0 to 1.
    EXPECT_EQ(list->cachedFrom(), 1);
    std::map<int, int> shownAt;
    for (RingProxy* proxy : list->cells)
        if (proxy->isVisible())
            shownAt[proxy->source()] = static_cast<int>(proxy->GetGameObject()->LocalPosition().y);
    EXPECT_EQ(shownAt,
              (std::map<int, int>{{1, -100}, {2, -200}, {3, -300}, {4, -400}, {5, -500}, {6, -600}}));
    // Records 1 to 5 are in view before and after the step, so their proxies must not be handed
    // new records; record 6 goes to a proxy that was not visible before.
    for (int record = 1; record <= 5; ++record)
        EXPECT_EQ(before[record]->source(), record) << "record " << record << " moved to another proxy";
    // The proxy that showed the first row went idle but keeps its record, place and object.
    RingProxy* idle = before[0];
    EXPECT_FALSE(idle->isVisible());
    EXPECT_TRUE(idle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(idle->source(), 0);
    EXPECT_FLOAT_EQ(idle->GetGameObject()->LocalPosition().y, 0.f);
    EXPECT_EQ(idle->GetCell()->source(), 0);
}

TEST_F(ProxyListTest, RingWithoutSoftClippingIgnoresScrolling) {
    RingList* list = MakeList<RingList, RingProxy>(400.f, Engine::UIPanel::Clipping::None);
    list->source(Records(100));
    Frames(2);
    panel->clipOffset({0.f, -300.f});
    Frames(1);
    // The offset equals three rows, yet the first index stays 0 because the panel does not clip.
    EXPECT_EQ(list->cachedFrom(), 0);
}

TEST_F(ProxyListTest, HorizontalCentredRingSizesItsPlaceholderAlongX) {
    RingList* list = MakeList<RingList, RingProxy>(400.f);
    // The grid is changed before the list gets its records and before a frame runs, so the first
    // layout already works with these values.
    grid->arrangement = Engine::UIGrid::Arrangement::Horizontal;
    grid->cellWidth = 80.f;
    grid->pivot = Engine::Pivot::Center;
    list->source(Records(10));
    Frames(2);
    EXPECT_TRUE(list->isH());
    // Ten columns of 80 make 800; the expected 760 is that length less half a column.
    EXPECT_EQ(list->placeholder->width(), 760);
    EXPECT_EQ(list->placeholder->height(), 20);
}

TEST_F(ProxyListTest, LightProxiesMakeCellsOnlyForTheVisibleRange) {
    LightList* list = MakeList<LightList, LightProxy>(400.f);
    list->source(Records(10000));
    Frames(1);
    ASSERT_EQ(list->cells.size(), 10000u);
    // Collects the records of cells that can be seen. A proxy may have no cell yet, or keep a
    // hidden one from an earlier scroll position, so both the pointer and the active state are
    // checked.
    auto withCells = [&] {
        std::vector<int> indexes;
        for (std::size_t i = 0; i < list->cells.size(); ++i)
            if (RowCell* cell = list->cells[i]->GetCell(); cell && cell->GetGameObject()->ActiveInHierarchy())
                indexes.push_back(cell->source());
        return indexes;
    };
    // The range takes in the row that starts at the lower edge: a view of 400 over rows of 100
    // gives rows 0 to 4, five and not four.
    EXPECT_EQ(withCells(), (std::vector<int>{0, 1, 2, 3, 4}));

    panel->clipOffset({0.f, -300.f});
    // No frame runs between the offset and this check, so the cells must be updated within the
    // clipOffset call. 300 / 100 makes row 3 the first.
    EXPECT_EQ(withCells(), (std::vector<int>{3, 4, 5, 6, 7}));
    // Cells that left the view are hidden and cleared, not destroyed.
    ASSERT_NE(list->cells[1]->GetCell(), nullptr);
    // Row 1 held record 1, so a 0 here can only come from clearing.
    EXPECT_EQ(list->cells[1]->GetCell()->source(), 0); // cleared to the empty record
    EXPECT_EQ(list->cells[9000]->GetCell(), nullptr);

    // A jump far down and back: only the rows in view keep visible cells.
    panel->clipOffset({0.f, -800000.f});
    EXPECT_EQ(withCells(), (std::vector<int>{8000, 8001, 8002, 8003, 8004}));
    panel->clipOffset({0.f, 0.f});
    EXPECT_EQ(withCells(), (std::vector<int>{0, 1, 2, 3, 4}));

    // New records reach the visible cells at once after the rebuild; rows past the new
    // end are switched off.
    list->source({70, 71});
    Frames(1);
    EXPECT_EQ(withCells(), (std::vector<int>{70, 71}));
    EXPECT_FALSE(list->cells[2]->GetGameObject()->ActiveSelf());
    // A shorter list does not shrink the pool: the surplus proxies are kept switched off.
    EXPECT_EQ(list->cells.size(), 10000u);
}

// A scroll step costs the rows that enter and leave the view: a row that stays is left as it is.
TEST_F(ProxyListTest, LightProxiesLeaveTheRowsThatStayInView) {
    LightList* list = MakeList<LightList, LightProxy>(400.f);
    list->source(Records(100));
    Frames(1);
    auto given = [&](std::size_t row) { return list->cells[row]->GetCell()->given; };
    // Rows 0 to 4 are in view before the scroll and rows 3 to 7 after it, so rows 3 and 4 are the
    // ones that stay. One count serves for both, as they were filled in the same way.
    const int stays = given(3);
    panel->clipOffset({0.f, -300.f});
    EXPECT_EQ(given(3), stays);
    EXPECT_EQ(given(4), stays);
    // The count includes empty records, so 1 also rules out that the new cell was cleared before
    // it was filled.
    EXPECT_EQ(given(7), 1) << "an entering row gets its record once";
    EXPECT_EQ(list->cells[7]->GetCell()->source(), 7);
}

// Showing a long list wakes the rows in view: the others sleep, but the first row and the
// last record stay awake, so the list measures as long as it is, before and after a scroll.
TEST_F(ProxyListTest, LightProxiesOutOfViewSleepAndTheListKeepsItsExtent) {
    LightList* list = MakeList<LightList, LightProxy>(400.f);
    // Child 0 is the proxy template. It gets a widget of one row's size before the records arrive,
    // so that its copies have bounds to measure.
    grid->GetGameObject()->Child(0)->AddComponent<Engine::UIWidget>()->SetDimensions(300, 100);
    list->source(Records(100));
    Frames(1);
    auto awake = [&] {
        std::vector<int> indexes;
        for (std::size_t i = 0; i < list->cells.size(); ++i)
            if (list->cells[i]->GetGameObject()->ActiveSelf()) indexes.push_back(static_cast<int>(i));
        return indexes;
    };
    const Engine::Rect whole = Engine::CalculateRelativeWidgetBounds(*grid->GetGameObject());
    // The awake rows 0 and 99 mark both ends, so the bounds span all 100 rows although the rows
    // between them sleep.
    EXPECT_FLOAT_EQ(whole.height, 100.f * 100.f);
    EXPECT_EQ(awake(), (std::vector<int>{0, 1, 2, 3, 4, 99}));

    panel->clipOffset({0.f, -3000.f});
    EXPECT_EQ(awake(), (std::vector<int>{0, 30, 31, 32, 33, 34, 99}));
    EXPECT_EQ(Engine::CalculateRelativeWidgetBounds(*grid->GetGameObject()), whole);
    EXPECT_EQ(list->cells[32]->GetCell()->source(), 32);

    // Fewer records: the new last one stays awake, the proxies past the end sleep.
    list->source(Records(60));
    Frames(1);
    // The offset is still 3000 and 60 rows reach down to 6000, so rows 30 to 34 stay in view. Row
    // 99 loses its role as the end to row 59.
    EXPECT_EQ(awake(), (std::vector<int>{0, 30, 31, 32, 33, 34, 59}));
}

// The view covers only the first row: its cell must still appear after the rebuild.
TEST_F(ProxyListTest, SimpleListReportsEveryRecordItsCellGets) {
    GameObject* listObject = GameObject::Create("List", root);
    Engine::UIPanel* clip = listObject->AddComponent<Engine::UIPanel>();
    clip->clipping = Engine::UIPanel::Clipping::SoftClip;
    clip->baseClipRegion = {0.f, -50.f, 300.f, 100.f};
    GameObject* gridObject = GameObject::Create("Grid", listObject);
    gridObject->AddComponent<Engine::UIGrid>()->arrangement = Engine::UIGrid::Arrangement::Vertical;
    GameObject* cellTemplate = GameObject::Create("CellTemplate", root);
    cellTemplate->AddComponent<CellProxy>();
    GameObject* proxyTemplate = GameObject::Create("Proxy", gridObject);
    proxyTemplate->AddComponent<CellContainer>()->cellPrefab = cellTemplate;
    auto* list = listObject->AddComponent<SimpleProxyList>();
    list->source({std::any(std::string("first")), std::any(std::string("second"))});
    Frames(1);
    ASSERT_EQ(list->cells.size(), 2u);
    CellProxy* cell = list->cells[0]->GetCell();
    ASSERT_NE(cell, nullptr);
    std::vector<std::string> changes;
    cell->OnSourceChange = [&](const std::any& oldValue, const std::any& newValue) {
        changes.push_back(std::any_cast<std::string>(oldValue) + ">" + std::any_cast<std::string>(newValue));
    };
    cell->source(std::any{});
    cell->source(std::any(std::string("first")));
    // Setting the empty record is not reported, and the old value in the next report is the last
    // real record, hence "first" on both sides. A report with an empty value would make any_cast
    // throw.
    EXPECT_EQ(changes, (std::vector<std::string>{"first>first"}));

    std::string clicked;
    list->OnClick = [&](const std::any& record) { clicked = std::any_cast<std::string>(record); };
    // The click arrives with the proxy's object, and the list has to find the record that belongs
    // to it.
    list->OnEvClick(list->cells[0]->GetGameObject());
    EXPECT_EQ(clicked, "first");
}

} // namespace
} // namespace Vek::Module::Widgets
