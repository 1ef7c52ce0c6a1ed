// Item sources: which rows an item lists and which one is taken at once, and the
// source window's rows: made as needed, surplus ones hidden, and a row acting only
// when it is touched.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/sources/ItemSourceCommand.h"
#include "items/sources/ItemSourceItem.h"
#include "items/sources/ItemSourcePanel.h"
#include "items/sources/ItemSourcePorts.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// Builds a small source table in memory and runs the list rules and the source window against it.
// The fixture puts its own configuration manager and dungeon ports into the global slots and puts
// the former ones back when it ends. A test gives an item row a list of source ids, then either
// asks `ItemSourceCommand` for the matching table rows or hands the item to the panel, which turns
// them into row objects. A touch on a row ends in the replaced port, which notes the level in
// `opened`, so a test can tell filling the window from acting on it.
PB::ItemSrcCfg Source(int id, int link, std::vector<std::int32_t> param, bool automatic = false) {
    PB::ItemSrcCfg row;
    row.id(id);
    row.title("Source " + std::to_string(id));
    row.link(link);
    row.linkparam = std::move(param);
    row.isAuto(automatic);
    return row;
}

class ItemSourcesTest : public ItemFixture {
protected:
    ItemSourcesTest() {
        Core::Testing::BundleBuilder bundle;
        // Id 9 is left out on purpose so that a list can name a source without a row. Row 12 alone
        // is automatic, and rows 1 and 4 differ in their parameter, 101 against 102, which decides
        // whether their level counts as open.
        bundle.Table("item_source",
                     Core::Testing::Rows(Source(1, 1, {101}), Source(2, 2, {85}), Source(3, 0, {}),
                                         Source(4, 1, {102}), Source(5, 2, {85}), Source(7, 1, {101}),
                                         Source(12, 2, {85}, true)));
        const Engine::AssetPtr asset = bundle.Asset();
        // The callback runs inside the call, so no frame has to pass before the table is there.
        // The asset is captured by value because the loader outlives this constructor.
        sources.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        RegisterItemTables(sources);
        sources.Initialize();
        previous = Core::ConfigManager::instance;
        Core::ConfigManager::instance = &sources;
        // The ports are copied whole before two of them are replaced; the copy has to come first,
        // or the destructor would put the test's own lambdas back.
        savedPorts = ItemSourcePorts::Current();
        ItemSourcePorts::Current().dungeonLevelOpen = [](int level) { return level == 101; };
        // This lambda holds `this`, so it must not stay in the global ports after the fixture is
        // gone.
        ItemSourcePorts::Current().openDungeonLevel = [this](int level) { opened.push_back(level); };
    }
    ~ItemSourcesTest() override {
        // The scene goes first, so its components are torn down while the test's ports and tables
        // are still in place.
        scene.reset();
        ItemSourcePorts::Current() = savedPorts;
        Core::ConfigManager::instance = previous;
    }
    // A bread whose row lists the given sources.
    ItemPtr WithSources(PB::ItemConfig& row, std::vector<std::int32_t> ids) {
        // The item keeps a pointer to the caller's row and no copy of it, so the row must live as
        // long as the item is used, and two items with different lists need two row objects.
        row = Row(kBread, 20, "Bread");
        row.source = std::move(ids);
        ItemPtr item = factory.MakeItem(kBread, 2);
        item->itemConfig = &row;
        return item;
    }
    ItemSourcePanel* MakeWindow() {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* window = Engine::GameObject::Create("ItemSource");
        Engine::GameObject::Create("Rows", window);
        Engine::GameObject* row = Engine::GameObject::Create("RowTemplate", window);
        // The labels and the arrow are in place before the row component is added, and the whole
        // template before the panel component, so neither starts on a half-built window.
        for (const char* part : {"Title", "SubTitle", "StateLabel", "Desc"})
            Engine::GameObject::Create(part, row)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("Arrow", row);
        row->AddComponent<ItemSourceItem>();
        auto* panel = window->AddComponent<ItemSourcePanel>();
        panel->Show();
        return panel;
    }

    Core::ConfigManager sources;
    Core::ConfigManager* previous = nullptr;
    ItemSourcePorts savedPorts;
    std::vector<int> opened;
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(ItemSourcesTest, TheListedRowsKeepTheirOrderAndTheFirstAutomaticOneIsTakenAtOnce) {
    PB::ItemConfig row;
    // Of the three ids, 7 and 12 have table rows. The missing 9 is skipped without leaving a gap,
    // so 12 moves up to index 1.
    const ItemPtr item = WithSources(row, {7, 9, 12});
    const auto table = sources.GetConfig<std::int32_t, PB::ItemSrcCfg>();
    ASSERT_TRUE(table);
    const auto rows = ItemSourceCommand::Rows(*item->Config(), *table);
    ASSERT_EQ(rows.size(), 2u) << "source 9 has no row";
    EXPECT_EQ(rows[0]->id(), 7);
    const PB::ItemSrcCfg* automatic = ItemSourceCommand::Automatic(rows);
    ASSERT_NE(automatic, nullptr);
    EXPECT_EQ(automatic->id(), 12);
    // With row 7 alone no row is marked automatic, and null is the answer that nothing is to be
    // taken at once.
    EXPECT_EQ(ItemSourceCommand::Automatic({rows[0]}), nullptr) << "no automatic row: the window lists them";
}

TEST_F(ItemSourcesTest, AShorterListAfterALongerOneHidesTheSurplusRows) {
    ItemSourcePanel* panel = MakeWindow();
    PB::ItemConfig five, three;
    panel->Source(WithSources(five, {1, 2, 3, 4, 5}));
    ASSERT_EQ(panel->Rows().size(), 5u);
    // The second list fills rows 0 to 2 again and switches rows 3 and 4 off, hence the `i < 3`
    // below. The row count stays at five because `Rows()` includes the hidden ones.
    panel->Source(WithSources(three, {5, 4, 3}));
    ASSERT_EQ(panel->Rows().size(), 5u) << "rows are kept";
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(panel->Rows()[i]->GetGameObject()->ActiveSelf(), i < 3) << i;
    // Row 0 showed source 1 before; a reused row has to take over the new id or a touch would act
    // on the old source.
    EXPECT_EQ(panel->Rows()[0]->Source(), 5);
    // Row i stands at i times `linespace`, so the third row, index 2, is two steps from the first.
    EXPECT_EQ(panel->Rows()[2]->GetGameObject()->LocalPosition().y, 2.f * panel->linespace);
}

TEST_F(ItemSourcesTest, ARowActsOnlyWhenTouchedAndMarksALevelThatIsNotOpen) {
    ItemSourcePanel* panel = MakeWindow();
    PB::ItemConfig row;
    panel->Source(WithSources(row, {1, 4}));
    EXPECT_TRUE(opened.empty()) << "filling the rows opens nothing";
    // Row 1 shows source 4, whose parameter 102 is refused by the `dungeonLevelOpen` port; row 0
    // shows source 1 with the open level 101.
    Engine::GameObject* closed = panel->Rows()[1]->GetGameObject()->FindChild("StateLabel");
    EXPECT_TRUE(closed->ActiveSelf()) << "level 102 is not open";
    EXPECT_FALSE(panel->Rows()[0]->GetGameObject()->FindChild("StateLabel")->ActiveSelf());
    panel->Rows()[0]->OnClick();
    // The closed row is touched as well, so a missing check would add 102 to `opened`.
    panel->Rows()[1]->OnClick();
    EXPECT_EQ(opened, std::vector<int>{101}) << "only the open level is entered";
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
