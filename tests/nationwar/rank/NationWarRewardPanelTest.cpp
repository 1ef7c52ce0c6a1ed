// The reward window: a tab's rows become cells with the rewards of the war being fought,
// switching tabs replaces the cells and moves the shown tab's mark, and the union war's first tab ends with
// the win and lose panel in place of the list.

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemFactory.h"
#include "nationwar/rank/NationWarRewardPanelView.h"
#include "nationwar/rank/RankTemplates.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/ItemIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Vek::Module::NationWar {
namespace {

// Drives the reward window on an object tree built by hand, with the rows and the war type coming
// from the test through the global ports. OnToggleHandler picks a tab, the view turns that tab's
// rows into cells, and the tests read the result from the tree: marks, positions, visibility and
// the number of icons holding an item. SetUp replaces the global item factory and fills the ports,
// and TearDown puts the factory back and empties them. The war type is read through a port, so a
// test sets it before it toggles a tab.
class NationWarRewardPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // exchange installs the fixture's factory and returns the previous one, which TearDown
        // needs in order to restore it.
        before = std::exchange(Inventory::ItemFactory::instance, &factory);
        RewardPanelPorts& ports = RewardPanelPorts::Current();
        ports.rows = [] {
            // A row's first number is its tab counted from 1, so tab 0 lists the two rows starting
            // with 1. Three reward lists follow the ranks: ordinary, union and thousand-people
            // war. The first row has 2, 0 and 1 entries in them, so the icon count alone tells
            // which list was drawn.
            return std::vector<NationWarRewardRow>{
                {1, 1, 0, {{23, 5}, {1001, 50}}, {}, {{23, 1}}},
                {1, 2, 3, {{23, 4}}, {}, {}},
                {2, 1, 0, {{23, 9}}, {}, {}},
                {3, 1, 0, {{23, 2}}, {{23, 10}}, {}},
                {3, 2, 0, {{23, 1}}, {{23, 5}}, {}},
            };
        };
        // Captures the fixture, not the value, so a change of warType is seen the next time the
        // view asks.
        ports.warType = [this] { return warType; };
        root = Engine::GameObject::Create("NationWarReward");
        Engine::GameObject* tabs = Engine::GameObject::Create("tabs", root);
        // The marks start hidden, so one found active was switched on by the view.
        for (int tab = 0; tab < NationWarRewardPanelView::kTabs; ++tab)
            Engine::GameObject::Create("Selected",
                                       Engine::GameObject::Create("Tab" + std::to_string(tab), tabs))
                ->SetActive(false);
        Engine::GameObject::Create("scrollPanel", Engine::GameObject::Create("scrollView", root));
        Engine::GameObject* winOrLose = Engine::GameObject::Create("UnionWinOrLose", root);
        for (const char* name : {"cell", "UnionWinOrLose/cell0", "UnionWinOrLose/cell1"}) {
            const std::string path(name);
            Engine::GameObject* parent = path.find('/') == std::string::npos ? root : winOrLose;
            // For a name without a slash rfind gives npos, and npos + 1 wraps to 0, so "cell" is
            // kept whole, while "UnionWinOrLose/cell0" is cut to "cell0".
            Engine::GameObject* cell = Engine::GameObject::Create(path.substr(path.rfind('/') + 1), parent);
            Engine::GameObject* item =
                Engine::GameObject::Create("item", Engine::GameObject::Create("itemParent", cell));
            item->AddComponent<CommonUI::ItemIcon>();
            cell->AddComponent<NationWarRewardCell>();
        }
        // The view is added last, when the tabs, the list and the cells it works on are in place.
        view = root->AddComponent<NationWarRewardPanelView>();
    }
    void TearDown() override {
        // The tree goes while the ports and the factory are still set. The ports must then be
        // emptied, as one of them captures this fixture, and the system clock returns because a
        // test may have switched to the virtual one.
        Engine::Object::DestroyImmediate(root);
        RewardPanelPorts::Current() = {};
        Inventory::ItemFactory::instance = before;
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }
    // The counts shown by a cell's item icons, in order.
    // The icons of a cell that show an item. Without the item tables the factory's items
    // carry no id, so the rows' lists are told apart by their lengths.
    // Which tabs show their mark, by tab index.
    std::vector<bool> Marked() const {
        std::vector<bool> marked;
        for (int tab = 0; tab < NationWarRewardPanelView::kTabs; ++tab)
            marked.push_back(root->FindChild("tabs/Tab" + std::to_string(tab) + "/Selected")->ActiveSelf());
        return marked;
    }
    // An icon that is inactive or holds no item is not counted, so leftovers in the cell do not
    // raise the number.
    static std::size_t Items(const Engine::GameObject* cell) {
        std::size_t shown = 0;
        for (const Engine::GameObject* icon : cell->FindChild("itemParent")->Children())
            if (icon->ActiveSelf() && icon->GetComponent<CommonUI::ItemIcon>()->MItem()) ++shown;
        return shown;
    }

    Inventory::ItemFactory factory;
    Inventory::ItemFactory* before = nullptr;
    Engine::Scene scene;
    int warType = 0;
    Engine::GameObject* root = nullptr;
    NationWarRewardPanelView* view = nullptr;
};

TEST_F(NationWarRewardPanelTest, ATabsRowsBecomeCellsWithTheWarsRewardsAndSwitchingReplacesThem) {
    scene.RunFrames(*Engine::Time::UseVirtualClock(), 1, 0.1); // the window starts on the first tab
    std::vector<NationWarRewardCell*> cells = view->Cells();
    ASSERT_EQ(cells.size(), 2u);
    const Engine::GameObject* first = cells[0]->GetGameObject();
    // Cells are stacked downwards 132 apart: the first at 158, the second at 158 - 132 = 26.
    EXPECT_FLOAT_EQ(first->LocalPosition().y, 158.f);
    EXPECT_FLOAT_EQ(cells[1]->GetGameObject()->LocalPosition().y, 26.f);
    EXPECT_EQ(Items(first), 2u);
    EXPECT_FLOAT_EQ(first->FindChild("itemParent/item1")->LocalPosition().x, -70.f);
    EXPECT_FLOAT_EQ(first->FindChild("itemParent/item1")->LocalScale().x, 0.8f);
    EXPECT_EQ(Marked(), (std::vector<bool>{true, false, false})) << "the first tab is marked as shown";

    view->OnToggleHandler(1);
    // Destroyed objects leave at the frame's end; without this frame the old cells could still be
    // among the children counted below.
    scene.RunFrame();
    EXPECT_EQ(Marked(), (std::vector<bool>{false, true, false})) << "the mark follows the shown tab";
    cells = view->Cells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(root->FindChild("scrollView/scrollPanel")->Children().size(), 1u)
        << "the first tab's cells are gone";
    EXPECT_EQ(Items(cells[0]->GetGameObject()), 1u);

    warType = NationWarRewardCell::kThpWar;
    view->OnToggleHandler(0);
    // The first row again, now with its single thousand-people entry in place of the two ordinary
    // ones.
    EXPECT_EQ(Items(view->Cells()[0]->GetGameObject()), 1u);
}

TEST_F(NationWarRewardPanelTest, TheUnionWarsFirstTabEndsWithTheWinAndLosePanel) {
    warType = NationWarRewardCell::kUnionWar;
    view->OnToggleHandler(0);
    EXPECT_FALSE(root->FindChild("scrollView")->ActiveSelf());
    EXPECT_TRUE(root->FindChild("UnionWinOrLose")->ActiveSelf());
    EXPECT_EQ(Items(root->FindChild("UnionWinOrLose/cell0")), 1u);
    EXPECT_EQ(Items(root->FindChild("UnionWinOrLose/cell1")), 1u);
    // Both rows of the first tab have an empty union list, so none of their cells may stay
    // visible.
    for (const NationWarRewardCell* cell : view->Cells())
        EXPECT_FALSE(cell->GetGameObject()->ActiveSelf()) << "rows without union rewards are hidden";

    // Tab 2 in the same war shows that the panel belongs to the first tab and not to the union war
    // as a whole.
    view->OnToggleHandler(2);
    EXPECT_TRUE(root->FindChild("scrollView")->ActiveSelf()) << "other tabs list their rows";
    EXPECT_FALSE(root->FindChild("UnionWinOrLose")->ActiveSelf());
}

TEST_F(NationWarRewardPanelTest, EachRewardIsAnItemIconHoldingTheFactorysItem) {
    Inventory::ItemFactory::instance = nullptr;
    view->OnToggleHandler(0);
    const auto* icon =
        view->Cells().at(0)->GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("itemParent/item1");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->MItem(), nullptr) << "no factory, no item";

    Inventory::ItemFactory::instance = &factory;
    // Toggling the same tab again builds its cells anew, so the cell and its icons are looked up
    // afresh.
    view->OnToggleHandler(0);
    const Engine::GameObject* first = view->Cells().at(0)->GetGameObject();
    for (const char* path : {"itemParent/item0", "itemParent/item1"}) {
        icon = first->GetComponentAt<CommonUI::ItemIcon>(path);
        ASSERT_NE(icon, nullptr) << path;
        EXPECT_NE(icon->MItem(), nullptr) << path;
    }
    EXPECT_EQ(Items(first), 2u);
}

TEST_F(NationWarRewardPanelTest, RankSpritesOfCopiedCellsComeFromTheAtlasTheTemplateNames) {
    auto digits = std::make_shared<Engine::UIAtlas>();
    digits->name = "NationWarRankAtlas";
    digits->AddSprite({.name = "T_TrialRank_Rank1", .width = 40, .height = 44});
    UI::SetTemplateAtlasSource(
        [digits](const std::string& name) { return name == digits->name ? digits : nullptr; });
    RegisterRankTemplateComponents();
    const UI::TemplateTextComponentFactory* make =
        UI::FindTemplateTextComponent("Vek.Module.NationWar.NationWarRewardCell");
    ASSERT_NE(make, nullptr);
    Engine::GameObject* shape = Engine::GameObject::Create("shape", root);
    (*make)(*shape, {{"atlas", "NationWarRankAtlas"}});
    // The source is removed before the shape is copied, so the copy has to carry the atlas itself
    // and cannot look the name up again.
    UI::SetTemplateAtlasSource(nullptr);

    Engine::GameObject* copy = Engine::Object::Instantiate(*shape, root);
    // Rank 1 with no last rank takes the single medal sprite, the one sprite this atlas holds, so
    // the expected 40 by 44 can come from nowhere else in it.
    copy->GetComponent<NationWarRewardCell>()->setData({1, 1, 0, {}, {}, {}}, 0);
    const auto* medal = copy->GetComponentAt<Engine::UISprite>("rank");
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->atlas, digits);
    EXPECT_EQ(medal->width(), 40) << "sized by the atlas sprite";
    EXPECT_EQ(medal->height(), 44);
}

} // namespace
} // namespace Vek::Module::NationWar
