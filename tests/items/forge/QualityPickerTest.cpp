// The pellet tab's quality picker: the cell caption, reopening with nothing ticked, a
// double touch, a shorter list hiding the cells past it, and the confirmation.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/forge/FPlusPanel.h"

namespace Vek::Module::Forge {
namespace {

namespace Kit = Inventory::Testing;

// Checks the cell caption on its own, then builds a picker from a cell template and touches its
// cells, listening to the signal that carries the confirmed items. The caption joins the first two
// characters of the name to the last two of the text, "Br" and "et" for the first pair, and there
// is none when either string is shorter than two.
TEST(QualityPickerCaptionTest, TwoCharactersOfTheNameAndTheLastTwoOfTheText) {
    EXPECT_EQ(FPlusCell::Caption("Bread", "Dark pellet"), "Bret");
    EXPECT_EQ(FPlusCell::Caption("青铜丹", "占星丹药"), "青铜丹药") << "characters, not bytes";
    EXPECT_EQ(FPlusCell::Caption("B", "Dark pellet"), std::nullopt);
    EXPECT_EQ(FPlusCell::Caption("Bread", "x"), std::nullopt);
}

// Keeps one list in confirmed for each time the signal is raised, so a test can tell a
// confirmation that raised nothing from one that raised an empty list.
class QualityPickerTest : public Kit::ItemFixture {
protected:
    QualityPickerTest() {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::GameObject* root = Engine::GameObject::Create("FPlus");
        Engine::GameObject::Create("Grid", root);
        Engine::GameObject* cell = Engine::GameObject::Create("CellTemplate", root);
        Engine::GameObject::Create("Name", cell)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("Select", cell);
        cell->AddComponent<FPlusCell>();
        // The template stays hidden; the panel makes the visible cells from it.
        cell->SetActive(false);
        panel = root->AddComponent<FPlusPanel>();
        // The signal is reached through a static function and is not part of the panel, so it
        // outlives this fixture. The listener holds this and must be removed before the fixture
        // goes.
        Engine::Signal<std::vector<ItemPtr>>& picked = FrogePlusSignal::FrogePlusSelectItem();
        listener = Engine::Subscription(
            &picked,
            picked.AddListener([this](const std::vector<ItemPtr>& items) { confirmed.push_back(items); }));
        scene->RunFrame();
    }
    ~QualityPickerTest() override {
        // Removed first, so nothing raised while the panel hides and the scene ends reaches
        // confirmed.
        listener.Remove();
        if (panel) panel->OnHide();
        scene.reset();
    }
    // Alternates bread at even places and wine at odd ones, each a stack of one.
    std::vector<ItemPtr> Items(int n) {
        std::vector<ItemPtr> items;
        for (int i = 0; i < n; ++i) items.push_back(factory.MakeItem(i % 2 ? Kit::kWine : Kit::kBread, 1));
        return items;
    }
    FPlusCell* Cell(std::size_t i) const { return panel->Cells().at(i).Get(); }
    bool Shown(std::size_t i) const { return Cell(i)->GetGameObject()->ActiveSelf(); }

    std::unique_ptr<Engine::Scene> scene;
    FPlusPanel* panel = nullptr;
    Engine::Subscription listener;
    std::vector<std::vector<ItemPtr>> confirmed;
};

TEST_F(QualityPickerTest, ATouchTicksADoubleTouchUnticksAndReopeningStartsUnticked) {
    const std::vector<ItemPtr> items = Items(3);
    panel->SetData(items);
    Cell(0)->OnClickCell();
    Cell(1)->OnClickCell();
    Cell(1)->OnClickCell();
    EXPECT_TRUE(Cell(0)->IsSelect());
    EXPECT_FALSE(Cell(1)->IsSelect()) << "touched twice";
    // Confirming raises the ticked items and hides the panel, so the test has to show it again
    // before the second round.
    panel->OnSelectItem();
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0], std::vector<ItemPtr>{items[0]});
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    panel->GetGameObject()->SetActive(true);
    panel->SetData(items);
    // The same items are set again, so an old tick would show here if cells kept their state.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Cell(i)->IsSelect()) << i;
    panel->OnSelectItem();
    EXPECT_EQ(confirmed.size(), 1u) << "nothing ticked raises nothing";
}

TEST_F(QualityPickerTest, AShorterListHidesTheCellsPastItAndKeepsThem) {
    panel->SetData(Items(5));
    // Cells 0 to 2 are filled again, and 3 and 4 are only hidden, which leaves them ready for a
    // longer list.
    panel->SetData(Items(3));
    ASSERT_EQ(panel->Cells().size(), 5u) << "cells are never removed";
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(3));
    EXPECT_FALSE(Shown(4));
}

} // namespace
} // namespace Vek::Module::Forge
