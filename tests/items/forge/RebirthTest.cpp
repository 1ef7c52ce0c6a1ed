// Rebirth and disruption: which heroes may be reborn by the window and by the panel, the
// gains of a hero rebirth, the request of each mode, the refusal message, the selection
// across a refresh, the furnace window's reset to the disruption panel and the guide hook.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/bag/BagServices.h"
#include "items/core/ItemGrid.h"
#include "items/forge/AssembleView.h"
#include "items/forge/RebirthFront.h"
#include "items/forge/RebirthPanel.h"
#include "items/forge/RebirthRules.h"
#include "items/forge/RebirthView.h"
#include "items/forge/SeikoFurnaceView.h"
#include "proto/C_Hero_Revive_0x12C.h"
#include "proto/S_Hero_Revive_0x12C.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Forge {
namespace {

using Inventory::HeroInfo;
using Inventory::ItemPtr;
namespace Kit = Inventory::Testing;

// Tests the rebirth rules on their own, then the front, the furnace and the rebirth window over a
// small scene built by hand. The fixture installs its own services as the two global current
// pointers, creates by name the objects a front binds to, and records messages, while packets and
// shown item lists come back through the base fixture. A front test follows one path: fill the
// hero list, bind, reset to a mode, select, then click or pass in a reply. Binding has to come
// first, and a selection lasts only while the list behind it still holds the item.
TEST(RebirthRulesTest, AFightingHeroIsNeverRebornAndAnAccessoryAloneCountsOnlyInTheWindow) {
    using Growth = RebirthRules::HeroGrowth;
    struct Case {
        const char* name;
        Growth growth;
        bool window, panel;
    };
    // The fighting row also has stars, which alone are enough in the row above, so its two
    // refusals can only come from the fighting flag. The accessory row is the one whose window and
    // panel answers differ.
    const Case cases[] = {
        {"stars", {.star = true}, true, true},
        {"fighting with stars", {.fighting = true, .star = true}, false, false},
        {"treasure", {.precious = true}, true, true},
        {"gold training", {.goldTrain = true}, true, true},
        {"enhanced accessory only", {.enhancedAccessory = true}, true, false},
        {"no growth", {}, false, false},
    };
    for (const Case& c : cases) {
        // The second argument picks the asker: true for the window, false for the panel.
        EXPECT_EQ(RebirthRules::Reborn(c.growth, true), c.window) << c.name;
        EXPECT_EQ(RebirthRules::Reborn(c.growth, false), c.panel) << c.name;
    }
    EXPECT_EQ(RebirthRules::BranchOf(RebirthRules::kSealMode), 1u);
    EXPECT_EQ(RebirthRules::BranchOf(RebirthRules::kDisruptMode), 2u);
}

class RebirthTest : public Kit::ItemFixture {
protected:
    // Services go in before any object exists, so a component that looks them up on creation finds
    // them. The lambdas capture this and read the members at call time.
    RebirthTest() {
        bag.packets = &pm;
        bag.showMessage = [this](int id) { messages.push_back(id); };
        Inventory::BagServices::current = &bag;
        forge.items = &model;
        // Both values of the flag get the same list. It is read anew on each call, so a test
        // changes what is listed by assigning heroes, even after a front is bound.
        forge.rebirthHeroes = [this](bool) { return heroes; };
        ForgeServices::current = &forge;
        // Create takes no scene argument, so the scene is made active before the first object is
        // created.
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        root = Engine::GameObject::Create("Rebirth");
        Engine::GameObject* left = Engine::GameObject::Create("Left", root);
        // The names are part of the contract: the tests look the icons up by path, as in
        // Left/IconSqure, so the spelling must stay the same in both places.
        for (const char* icon : {"IconCircle", "IconSqure"})
            Engine::GameObject::Create(icon, left)->AddComponent<CommonUI::ItemIcon>();
        Engine::GameObject::Create("ObjCircle", left);
        for (const char* label : {"Title", "Info"})
            Engine::GameObject::Create(label, root)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("Label", Engine::GameObject::Create("BtnRebirth", root))
            ->AddComponent<Engine::UILabel>();
        // The clicked icon has no parent, so it lies outside the tree the front is bound to and
        // serves only to carry an item into a click.
        clicked = Engine::GameObject::Create("Clicked")->AddComponent<CommonUI::ItemIcon>();
    }
    // The scene goes first, while both service pointers are still set, so components torn down
    // with it can still reach them. The pointers are then cleared because bag and forge are
    // members and would otherwise leave them dangling.
    ~RebirthTest() override {
        scene.reset();
        ForgeServices::current = nullptr;
        Inventory::BagServices::current = nullptr;
    }
    // Makes a hero, files it in the roster and returns it as an item. It doesn't touch the heroes
    // list, so a hero can be known to the roster and still not be listed. All share id 5, which
    // leaves the uid to tell them apart.
    ItemPtr Hero(std::uint32_t uid) {
        auto hero = std::make_shared<HeroInfo>();
        hero->uid = uid;
        hero->id = 5;
        hero->name = "Hero " + std::to_string(uid);
        roster.heroes[uid] = hero;
        return adapter.Adapt(hero);
    }
    // The icon must hold the item before the front is told of the click, since the icon is all the
    // front receives. One icon is reused for every selection.
    void Select(RebirthFront& front, const ItemPtr& item) {
        clicked->MItem(item);
        front.OnClickItem(clicked);
    }
    bool Shown(const char* path) const { return root->FindChild(path)->ActiveSelf(); }

    Inventory::BagServices bag;
    ForgeServices forge;
    std::vector<ItemPtr> heroes;
    std::vector<int> messages;
    std::unique_ptr<Engine::Scene> scene;
    Engine::GameObject* root = nullptr;
    CommonUI::ItemIcon* clicked = nullptr;
};

TEST_F(RebirthTest, EachModeRefusesWithoutASelectionAndAHeroRebirthSendsItsUid) {
    RebirthFront front;
    front.Bind(root, {});
    // The hero list is still empty here and nothing has been selected, so each click must end in
    // the message of its mode: 308 for hero, 318 for seal, 311 for disruption.
    for (const int mode : {RebirthRules::kHeroMode, RebirthRules::kSealMode, RebirthRules::kDisruptMode}) {
        front.ResetView(mode);
        front.OnClickRebirth();
    }
    EXPECT_EQ(messages, (std::vector<int>{308, 318, 311}));
    heroes = {Hero(41), Hero(42)};
    front.ResetView(RebirthRules::kHeroMode);
    // The second hero is picked on purpose: uid 42 in the packet then proves that the selection
    // was sent and not simply the first entry.
    Select(front, heroes[1]);
    front.OnClickRebirth();
    const auto sent = Sent<Kit::PB::C_Hero_Revive_0x12C>();
    // A count of one also shows that the earlier hero click without a selection sent no such
    // packet.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id, 42u);
}

TEST_F(RebirthTest, ARebirthShowsTheItemsFirstThenTheKnownHeroesAndKeepsAStillListedSelection) {
    heroes = {Hero(41), Hero(42)};
    RebirthFront front;
    front.Bind(root, {});
    front.ResetView(RebirthRules::kHeroMode);
    Select(front, heroes[0]);
    Kit::PB::S_Hero_Revive_0x12C reply;
    reply.result = RebirthRules::kDoneResult;
    reply.items = {Kit::Stack(Kit::kBread, 2), Kit::Stack(Kit::kWine, 1)};
    // Hero 41 is in the roster and 99 was never made, so the list shown has two items plus one
    // hero, three entries in all.
    reply.heroes = {41, 99};
    front.OnRevive(reply);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 3u) << "two items and the one hero the roster knows";
    EXPECT_EQ(shown[0][0]->ItemId(), Kit::kBread);
    EXPECT_EQ(shown[0][1]->ItemId(), Kit::kWine);
    EXPECT_EQ(shown[0][2]->Key(), 41u);
    EXPECT_EQ(front.Selected(), heroes[0]) << "still listed";
    // Only hero 42 stays listed. The same reply is then enough to drop the selection of 41, as the
    // front checks it against the current list.
    heroes = {heroes[1]};
    front.OnRevive(reply);
    EXPECT_EQ(front.Selected(), nullptr) << "no longer listed";
    EXPECT_FALSE(root->FindChild("Left/IconCircle")->ActiveSelf());
    // The refused reply still carries items and heroes, yet it only adds message 2422. The shown
    // count stays at two, one for each completed reply.
    reply.result = RebirthRules::kRefusedResult;
    front.OnRevive(reply);
    EXPECT_EQ(messages, std::vector<int>{2422});
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(RebirthTest, TheDisruptionModeUsesTheSquareIconAndOnlyTheWindowRetitles) {
    RebirthFront window;
    window.Bind(root, {.disruptTitle = true});
    // A marker text tells a title that was rewritten from one that was left alone.
    root->GetComponentAt<Engine::UILabel>("Title")->text("kept");
    window.ResetView(RebirthRules::kDisruptMode);
    Select(window, Hero(41));
    EXPECT_TRUE(Shown("Left/IconSqure")) << "the square icon is the one in use";
    EXPECT_FALSE(Shown("Left/IconCircle"));
    EXPECT_FALSE(Shown("Left/ObjCircle")) << "the window hides the circle decoration";
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("Title")->text(), RebirthRules::TextsOf(2).title);
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("BtnRebirth/Label")->text(),
              RebirthRules::TextsOf(2).button);
    // This front shares the root with the first one, so it starts from the icons, decoration and
    // texts the window left behind.
    RebirthFront panel;
    panel.Bind(root, {.circleWhileEmpty = true});
    Select(panel, Hero(42));
    EXPECT_FALSE(Shown("Left/ObjCircle")) << "the panel hides it while something is selected";
    root->GetComponentAt<Engine::UILabel>("Title")->text("kept");
    // The heroes list is empty throughout this test, so the reset finds hero 42 unlisted and drops
    // it. With circleWhileEmpty set, that brings the circle decoration back.
    panel.ResetView(RebirthRules::kDisruptMode);
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("Title")->text(), "kept");
    EXPECT_TRUE(Shown("Left/ObjCircle")) << "the list lost the selection, so it shows again";
}

TEST_F(RebirthTest, TheFurnaceOpensOnTab1AndItsResetShowsTheRebirthPanelInTheMode) {
    Engine::GameObject* window = Engine::GameObject::Create("SeikoFurnaceView");
    Engine::GameObject* panels = Engine::GameObject::Create("Panels", window);
    for (int i = 0; i < 5; ++i) Engine::GameObject::Create("Panel" + std::to_string(i), panels);
    // Panels and the rebirth component are in place before the furnace view is added, so the view
    // finds them however early it searches.
    panels->FindChild("Panel4")->AddComponent<RebirthPanel>();
    auto* furnace = window->AddComponent<SeikoFurnaceView>();
    furnace->restTab(SeikoFurnaceView::kOpeningTab);
    EXPECT_TRUE(panels->FindChild("Panel1")->ActiveSelf());
    EXPECT_FALSE(panels->FindChild("Panel4")->ActiveSelf());
    furnace->ResetView(RebirthRules::kDisruptMode);
    // Panel4 opens alongside tab 0 and does not become the current tab, so both panels are active
    // while the tab reads 0.
    EXPECT_EQ(furnace->CurrentTab(), 0);
    EXPECT_TRUE(panels->FindChild("Panel0")->ActiveSelf());
    EXPECT_TRUE(panels->FindChild("Panel4")->ActiveSelf());
    ASSERT_NE(furnace->Rebirth(), nullptr);
    EXPECT_EQ(furnace->Rebirth()->Front().Mode(), RebirthRules::kDisruptMode);
    EXPECT_TRUE(furnace->Rebirth()->IsOpen());
}

// The rebirth tab's mode buttons lead to the rebirth panel in each mode.
TEST_F(RebirthTest, TheFurnacesModeButtonsShowTheRebirthPanelInTheirMode) {
    Engine::GameObject* window = Engine::GameObject::Create("SeikoFurnaceView");
    Engine::GameObject* panels = Engine::GameObject::Create("Panels", window);
    for (int i = 0; i < 5; ++i) Engine::GameObject::Create("Panel" + std::to_string(i), panels);
    std::vector<Engine::GameObject*> modes;
    // The index in modes equals the mode number, and the buttons exist before the view is added so
    // that it can hook them.
    for (int mode = 0; mode < RebirthRules::kModes; ++mode)
        modes.push_back(
            Engine::GameObject::Create("Mode" + std::to_string(mode), panels->FindChild("Panel0")));
    panels->FindChild("Panel4")->AddComponent<RebirthPanel>();
    auto* furnace = window->AddComponent<SeikoFurnaceView>();
    furnace->restTab(0);
    // Each later click asks for a mode other than the one before, so a button that did nothing
    // would leave the old mode and fail.
    for (const int mode : {RebirthRules::kSealMode, RebirthRules::kHeroMode, RebirthRules::kDisruptMode}) {
        Engine::GameObject* button = modes[static_cast<std::size_t>(mode)];
        Engine::UIEventListener::Get(button)->onClick(button);
        EXPECT_TRUE(panels->FindChild("Panel4")->ActiveSelf()) << mode;
        EXPECT_TRUE(panels->FindChild("Panel0")->ActiveSelf())
            << mode << ": the buttons stay to switch again";
        EXPECT_EQ(furnace->Rebirth()->Front().Mode(), mode);
    }
}

// A guide step of the rebirth window as the guide hands it over: its item id and the grid element.
class RebirthGuideStep final : public Engine::CloneableComponent<RebirthGuideStep>,
                               public UI::IAutoGuideView {
public:
    int stepId = 0, element = 0;
    int step() const override { return stepId; }
    int varId() const override { return element; }
    Engine::Component& AsComponent() override { return *this; }
    // Playing and ending do nothing, since only the marking of the grid icon is tested.
    void Play() override {}
    void End() override {}
};

// A guide that holds the steps of the listed item ids.
class RebirthGuide final : public UI::IAutoGuideData {
public:
    // The test fills held with the steps the guide accepts; bound collects the accepted ids in the
    // order they were offered.
    std::vector<int> held, bound;
    // A step that isn't held returns false and leaves no trace in bound, which is how the view
    // learns not to mark its icon.
    bool BindView(int uuid, UI::IAutoGuideView&) override {
        if (std::find(held.begin(), held.end(), uuid) == held.end()) return false;
        bound.push_back(uuid);
        return true;
    }
};

TEST_F(RebirthTest, AGuideStepTheGuideHoldsMarksTheGridIconOfItsElement) {
    heroes = {Hero(41), Hero(42)};
    Engine::GameObject* window = Engine::GameObject::Create("RebirthView");
    Engine::GameObject::Create("Grid", window);
    Engine::GameObject::Create("IconTemplate", window)->AddComponent<CommonUI::ItemIcon>();
    auto* view = window->AddComponent<RebirthView>();
    auto* held = Engine::GameObject::Create("Held")->AddComponent<RebirthGuideStep>();
    held->stepId = 7;
    held->element = 1;
    auto* other = Engine::GameObject::Create("Other")->AddComponent<RebirthGuideStep>();
    other->stepId = 8;
    // The step the guide refuses points at element 0, so marking it by mistake would show up on
    // icon 0 in the last check.
    other->element = 0;
    RebirthGuide guide;
    guide.held = {7};
    view->setAutoGuideView({held, other}, guide);
    EXPECT_EQ(guide.bound, std::vector<int>{7});
    Inventory::ItemGrid* grid = view->Front().Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->GetIcon(1), nullptr);
    EXPECT_NE(grid->GetIcon(1)->GetGameObject()->GetComponent<UI::AutoGuideObj>(), nullptr);
    EXPECT_EQ(grid->GetIcon(0)->GetGameObject()->GetComponent<UI::AutoGuideObj>(), nullptr)
        << "not the guide's step";
}

} // namespace
} // namespace Vek::Module::Forge
