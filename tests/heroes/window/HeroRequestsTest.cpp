// The hero window's requests through the hero service: the needed-items window sends
// one growth request for two quick presses, a bond member whose hero has no row draws an
// empty slot with a log line instead of failing, and the bond picker preselects its
// first candidate and puts in the one the player picks.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/bonds/YokeVO.h"
#include "heroes/service/HeroWords.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "heroes/window/HeroSelectPanel.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/UIHeroItemNeed.h"
#include "heroes/window/UIHeroItemNeedView.h"
#include "heroes/window/YokePanel.h"
#include "heroes/window/YokeViews.h"
#include "proto/C_Hero_Growup_0x124.h"
#include "proto/C_Hero_LightYoke_0x12B.h"
#include "tests/heroes/service/HeroServiceKit.h"
#include "widgets/controls/ColorEffect.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero::Testing {
namespace {

using Engine::GameObject;

// Fixture for panels that find their services through the static HeroWindowServices::current. The
// constructor points it at a member of this fixture, fills that with the inherited service and
// roster, and logs in before a test body runs. The helpers build node trees by hand with the child
// names the panels look up, so renaming a child in a panel means renaming it here too.
class HeroRequestsTest : public HeroServiceFixture {
protected:
    HeroRequestsTest() {
        scene.MakeActive();
        services.heroService = &service;
        services.roster = &roster;
        HeroWindowServices::current = &services;
        Login();
    }
    // The static outlives the fixture while services does not; without the reset the next test
    // could reach a destroyed object.
    ~HeroRequestsTest() override { HeroWindowServices::current = nullptr; }

    // Every name gets a UILabel, also buttons and marks such as button1 or RedPoint, because for
    // those the tests read only the active flag.
    static void Labels(GameObject* parent, std::initializer_list<const char*> names) {
        for (const char* name : names) GameObject::Create(name, parent)->AddComponent<Engine::UILabel>();
    }
    // A picker with its cell template and confirm control.
    static HeroSelectPanel* Picker() {
        GameObject* node = GameObject::Create("heroSelectPanel");
        GameObject::Create(HeroSelectPanel::kScrollPath, node);
        GameObject* cell = GameObject::Create(HeroSelectPanel::kCellPath, node);
        Labels(cell, {"battleLable", "selectSp"});
        cell->AddComponent<HeroSelectItem>();
        cell->SetActive(false);
        GameObject::Create(HeroSelectPanel::kConfirmPath, node);
        // Added last, so the scroll node, the cell template and the confirm node are in place
        // whenever the component looks for them.
        return node->AddComponent<HeroSelectPanel>();
    }
    // Returns the cells in child order, hidden ones included, so the size tells how many cells
    // exist and not how many are in use. An entry is null if a child has no HeroSelectItem.
    static std::vector<HeroSelectItem*> Cells(HeroSelectPanel& picker) {
        std::vector<HeroSelectItem*> cells;
        for (GameObject* child : picker.GetGameObject()->FindChild(HeroSelectPanel::kScrollPath)->Children())
            cells.push_back(child->GetComponent<HeroSelectItem>());
        return cells;
    }

    // A bond panel with the bond list's cell template and the four member slots.
    static YokePanel* BondPanel() {
        GameObject* node = GameObject::Create("yokePanel");
        GameObject::Create(YokePanel::kListPath, node)->AddComponent<YokeScrollView>();
        GameObject* cell = GameObject::Create(YokePanel::kCellPath, node);
        Labels(cell, {"nameLable", "okSprite", "RedPoint", "selectSp"});
        GameObject::Create("colorFrame", cell)->AddComponent<Engine::UISprite>();
        cell->AddComponent<YokeItem>();
        cell->SetActive(false);
        // Diagram has already attached the YokeTypeContainer when the lines, type nodes and text
        // widgets are added below, so the container cannot have found them at the moment it was
        // attached; it has to look them up later.
        GameObject* diagram = Diagram(node);
        GameObject::Create("VLine", diagram);
        GameObject::Create("HLine", diagram)->AddComponent<Engine::UISprite>();
        GameObject* types = GameObject::Create("types", diagram);
        for (int i = 0; i < YokeTypeContainer::kSlots; ++i) {
            GameObject::Create("type" + std::to_string(i), types);
            Labels(GameObject::Create("textWidget", diagram->FindChild("slot" + std::to_string(i))),
                   {"okText"});
        }
        Labels(node, {"description"});
        return node->AddComponent<YokePanel>();
    }
    // The member diagram with its four slots, under `panel`.
    static GameObject* Diagram(GameObject* panel) {
        // Two tests use this bare diagram without lines, type nodes or text widgets, so selecting
        // a bond also has to work when those children are absent.
        GameObject* diagram = GameObject::Create(YokePanel::kContainerPath, panel);
        for (int i = 0; i < YokeTypeContainer::kSlots; ++i) {
            GameObject* slotNode = GameObject::Create("slot" + std::to_string(i), diagram);
            Labels(slotNode, {"iconName", "button1", "button2", "activateSprite", "RedPoint"});
            slotNode->AddComponent<YokeIconItem>();
        }
        diagram->AddComponent<YokeTypeContainer>();
        return diagram;
    }
    static bool Shown(YokePanel& panel, const std::string& path) {
        // A path that leads nowhere counts as not shown, so a false result does not prove that the
        // node exists. ActiveSelf is the node's own flag and says nothing about hidden parents.
        GameObject* part = panel.GetGameObject()->FindChild(path);
        return part && part->ActiveSelf();
    }

    Engine::Scene scene;
    HeroWindowServices services;
};

// No reply is fed in between the two clicks, so the second one falls while the first request is
// still unanswered. The count of sent messages is then what tells one request from two.
TEST_F(HeroRequestsTest, TwoQuickPressesOfTheConfirmButtonSendOneGrowthRequest) {
    GameObject* window = GameObject::Create("HeroItemNeed");
    Labels(window, {"nameLabel", "titleLable", "buttonLable", "errorInfo", "propLabel", "propGrid", "button",
                    "closeButton"});
    GameObject* list = GameObject::Create("itemList", window);
    for (const char* name : {"cell0", "cell1"}) {
        GameObject* cell = GameObject::Create(name, list);
        Labels(cell, {"icon", "countLabel", "hasLabel", "look"});
        cell->AddComponent<UIHeroItemNeed>();
    }
    list->AddComponent<UIHeroItemNeedList>();
    auto* view = window->AddComponent<UIHeroItemNeedView>();
    view->Init();
    GrowupVO& slot = HeroUpstepModel::Of(VO(10))->GetGrowupVO(2);
    view->SetGrowup(&slot, 1);
    view->Click();
    view->Click();
    const auto sent = Sent<PB::C_Hero_Growup_0x124>(0x124);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].uid, 10u);
    EXPECT_EQ(sent[0].pos, 2u) << "the slot index, counted from 0";
}

TEST_F(HeroRequestsTest, ABondMemberWithoutAHeroRowDrawsAnEmptySlot) {
    PB::HeroYokeConfig row;
    row.id(9);
    row.type(1);
    row.potential(0);
    row.member1(4);
    row.member2 = {4, 99};
    YokeVO bond(row, *roster.Find(10));
    GameObject* node = GameObject::Create("yokePanel");
    GameObject* diagram = Diagram(node);
    Labels(node, {"description"});
    auto* panel = node->AddComponent<YokePanel>();
    panel->setSelected(&bond);
    ASSERT_GE(bond.MemberList().size(), 1u);
    // The slot number follows from the length of the member list, since slot i shows member i; id
    // 99 stands last in member2.
    const std::size_t last = bond.MemberList().size() - 1;
    GameObject* slotNode = diagram->FindChild("slot" + std::to_string(last));
    EXPECT_TRUE(slotNode->ActiveSelf());
    EXPECT_EQ(slotNode->FindChild("iconName")->GetComponent<Engine::UILabel>()->text(), "");
    panel->setSelected(nullptr); // the bond goes before the panel
}

// Type 2 makes the member2 numbers item ids. The expected name is built from the id of the first
// listed member, so the test holds whichever of 3001 and 3002 comes first.
TEST_F(HeroRequestsTest, AnEquipmentMemberShowsTheItemsName) {
    PB::HeroYokeConfig row;
    row.id(2);
    row.type(2);
    row.potential(100);
    row.member1(4);
    row.member2 = {3001, 3002};
    YokeVO bond(row, *roster.Find(10));
    GameObject* node = GameObject::Create("yokePanel");
    GameObject* diagram = Diagram(node);
    Labels(node, {"description"});
    auto* panel = node->AddComponent<YokePanel>();
    panel->setSelected(&bond);
    ASSERT_GE(bond.MemberList().size(), 1u);
    const std::string first = "slot0/iconName";
    EXPECT_EQ(diagram->FindChild(first)->GetComponent<Engine::UILabel>()->text(),
              "item" + std::to_string(bond.MemberList()[0]->id));
    panel->setSelected(nullptr);
}

// Covers three states of a member slot: fixed by the player, fighting without being fixed, and
// neither. In each state just one of take-out button, put-in button and status text is visible.
TEST_F(HeroRequestsTest, AMemberSlotShowsHowTheMemberIsPlaced) {
    PB::HeroYokeConfig row;
    row.id(9);
    row.type(1);
    row.member1(4);
    row.member2 = {4, 1, 2, 3};
    YokeVO bond(row, *roster.Find(10));
    auto& members = bond.MemberList();
    // member2 has four ids, but 4 is also member1 and the list leaves it out: 1, 2 and 3 remain.
    // The cases below index slots 0 to 2, so a shorter list has to stop the test here.
    ASSERT_EQ(members.size(), 3u);
    members[0]->isOnFix(true);    // fixed by the player
    members[1]->isOnBattle(true); // fights, not fixed
    YokePanel* panel = BondPanel();
    panel->setSelected(&bond);
    struct Case {
        int slot;
        bool takeOut, putIn, status;
        Widgets::ColorEffectType look;
    };
    // Slot 2 is neither fixed nor fighting, so it offers button2 and has the Addtive look; slots 0
    // and 1 both look Normal, though only slot 0 can be taken out.
    for (const Case& c : {Case{0, true, false, false, Widgets::ColorEffectType::Normal},
                          Case{1, false, false, true, Widgets::ColorEffectType::Normal},
                          Case{2, false, true, false, Widgets::ColorEffectType::Addtive}}) {
        SCOPED_TRACE(c.slot);
        const std::string slot = "yokeContainer/slot" + std::to_string(c.slot);
        EXPECT_EQ(Shown(*panel, slot + "/button1"), c.takeOut);
        EXPECT_EQ(Shown(*panel, slot + "/button2"), c.putIn);
        EXPECT_EQ(Shown(*panel, slot + "/textWidget"), c.status);
        EXPECT_EQ(Shown(*panel, slot + "/activateSprite"), c.look == Widgets::ColorEffectType::Normal);
        auto* look = panel->GetGameObject()->FindChild(slot)->GetComponent<Widgets::ColorEffect>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->etype, c.look);
        const auto hero = HeroInfo::CreateInstance(members[static_cast<std::size_t>(c.slot)]->id);
        EXPECT_EQ(LabelText(panel->GetGameObject(), slot + "/iconName"), hero->htmlName());
    }
    EXPECT_EQ(LabelText(panel->GetGameObject(), "yokeContainer/slot1/textWidget/okText"),
              Text(YokeIconItem::kFightingText));
    panel->setSelected(nullptr);
}

// Three members stand 150 apart around the middle: x is -150, 0 and 150. The line between the
// placed members 0 and 1 is then 150 wide and centred on (-150 + 0) / 2 = -75.
TEST_F(HeroRequestsTest, TheDiagramPlacesTheMembersAndDrawsTheLineBetweenThePlacedOnes) {
    PB::HeroYokeConfig row;
    row.id(9);
    row.type(1);
    row.member1(4);
    row.member2 = {4, 1, 2, 3};
    YokeVO bond(row, *roster.Find(10));
    auto& members = bond.MemberList();
    members[0]->isOnFix(true);
    members[1]->isOnFix(true);
    YokePanel* panel = BondPanel();
    panel->setSelected(&bond);
    GameObject* diagram = panel->GetGameObject()->FindChild("yokeContainer");
    for (int i = 0; i < YokeTypeContainer::kSlots; ++i)
        EXPECT_EQ(Shown(*panel, "yokeContainer/types/type" + std::to_string(i)), i == 2) << i;
    EXPECT_FALSE(Shown(*panel, "yokeContainer/slot3"));
    EXPECT_FLOAT_EQ(diagram->FindChild("slot0")->LocalPosition().x, -150.f);
    EXPECT_FLOAT_EQ(diagram->FindChild("slot2")->LocalPosition().x, 150.f);
    // Three members with the first two placed: the line runs from point 0 to point 1.
    GameObject* line = diagram->FindChild("HLine");
    EXPECT_TRUE(line->ActiveSelf());
    EXPECT_EQ(line->GetComponent<Engine::UISprite>()->width(), 150);
    EXPECT_FLOAT_EQ(line->LocalPosition().x, -75.f);
    // The flag changes after the panel was drawn and setSelected is not called again, so the line
    // has to follow the member's own change. With one placed member left there is no second point
    // to draw to.
    members[0]->isOnFix(false); // only the middle one: no line across
    EXPECT_FALSE(line->ActiveSelf());
    panel->setSelected(nullptr);
}

TEST_F(HeroRequestsTest, ABondCellIsFramedByItsColourAndMarksAMemberThatCanBePlaced) {
    YokePanel* panel = BondPanel();
    // resetHero fills the list with cells named Yoke plus the bond id and selects the first, which
    // is why Yoke1 carries the selection mark before SetSelect is called.
    panel->resetHero(roster.Find(10));
    GameObject* list = panel->GetGameObject()->FindChild(YokePanel::kListPath);
    GameObject* heroes = list->FindChild("Yoke1");
    GameObject* items = list->FindChild("Yoke2");
    ASSERT_NE(heroes, nullptr);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(heroes->GetComponentAt<Engine::UISprite>("colorFrame")->spriteName,
              "color" + std::to_string(Bond(1).config().color()));
    EXPECT_TRUE(heroes->FindChild("RedPoint")->ActiveSelf()) << "hero 11 idles with the member's id";
    EXPECT_FALSE(items->FindChild("RedPoint")->ActiveSelf()) << "no item is held";
    EXPECT_TRUE(heroes->FindChild("selectSp")->ActiveSelf());
    EXPECT_FALSE(items->FindChild("selectSp")->ActiveSelf());
    panel->SetSelect(2);
    EXPECT_FALSE(heroes->FindChild("selectSp")->ActiveSelf());
    EXPECT_TRUE(items->FindChild("selectSp")->ActiveSelf());
}

TEST_F(HeroRequestsTest, TheBondCellAndItsMemberSlotFollowTheHeroListForTheirRedPoints) {
    // Set before the panel is built, so that cells and slots can find the signal when they start
    // to listen.
    HeroWatcherSignals::heroList = roster.mHeroListSignal;
    YokePanel* panel = BondPanel();
    panel->resetHero(roster.Find(10));
    GameObject* cell = panel->GetGameObject()->FindChild(YokePanel::kListPath)->FindChild("Yoke1");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(panel->selectedVO(), &Bond(1));
    const std::string slot = "yokeContainer/slot0/RedPoint";
    EXPECT_TRUE(cell->FindChild("RedPoint")->ActiveSelf()) << "hero 11 idles with the member's id";
    EXPECT_TRUE(Shown(*panel, slot));
    // The state changes before the dispatch, because listeners work out their red points when the
    // signal fires and would otherwise still see hero 11 idle.
    roster.Find(11)->state(HeroState::Fight);
    roster.mHeroListSignal->Dispatch();
    EXPECT_FALSE(cell->FindChild("RedPoint")->ActiveSelf()) << "no idle candidate is left";
    EXPECT_FALSE(Shown(*panel, slot));
    // The static would otherwise keep this test's roster signal for the tests that follow.
    HeroWatcherSignals::heroList.reset();
}

TEST_F(HeroRequestsTest, ThePickerPreselectsTheFirstHeroAndPutsInThePickedOne) {
    MemberVO member(MemberVO::kHeroBond, 4, 3, 10, {}, nullptr);
    HeroSelectPanel* picker = Picker();
    // The preselection goes by list order, not by uid: 11 comes before 10 here.
    picker->resetList(member, {roster.Find(11), roster.Find(10)});
    auto cells = Cells(*picker);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(picker->selectedUid(), 11u);
    EXPECT_TRUE(cells[0]->isSelect());
    // One step of 166 back from 150 along x puts the second cell at -16.
    EXPECT_FLOAT_EQ(cells[1]->GetGameObject()->LocalPosition().x, 150.f - 166.f);

    // The pick is made on the cell, not on the picker, so the cell has to report it and the picker
    // has to clear the mark of the first.
    cells[1]->isSelect(true); // the player picks the second
    EXPECT_EQ(picker->selectedUid(), 10u);
    EXPECT_FALSE(cells[0]->isSelect());
    picker->onSendMessage();
    const auto sent = Sent<PB::C_Hero_LightYoke_0x12B>(0x12B);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].heroUidA, 10u);
    EXPECT_EQ(sent[0].uidB, 10u);
    EXPECT_EQ(sent[0].yokeId, Words::YokeWord(1, 3, 0)); // put in, bond 3, a hero member
    EXPECT_FALSE(picker->GetGameObject()->ActiveSelf());
}

TEST_F(HeroRequestsTest, AnEquipmentMemberPicksAnItemByItsUniqueId) {
    MemberVO member(MemberVO::kEquipBond, 3001, 5, 10, {3001}, nullptr);
    HeroSelectPanel* picker = Picker();
    // Both items share the id 3001, so only uniqueId can tell them apart: 77 for the sword, 78 for
    // the axe.
    IHeroItems::BondItem sword{.uniqueId = 77, .id = 3001, .color = 4, .asset = "sword", .htmlName = "Sword"};
    IHeroItems::BondItem axe{.uniqueId = 78, .id = 3001, .color = 2, .asset = "axe", .htmlName = "Axe"};
    picker->resetList(member, {sword, axe});
    EXPECT_EQ(picker->selectedUid(), 77u);
    picker->SetSelect(axe);
    EXPECT_EQ(picker->selectedUid(), 78u);
    const auto cells = Cells(*picker);
    EXPECT_FALSE(cells[0]->isSelect());
    EXPECT_FALSE(cells[1]->heroInfo());
    EXPECT_NE(cells[1]->GetGameObject()->GetComponentAt<Engine::UILabel>("battleLable")->text().find("Axe"),
              std::string::npos);
    // A new list reuses the cells and hides those it does not need.
    picker->resetList(member, {axe});
    ASSERT_EQ(Cells(*picker).size(), 2u);
    EXPECT_FALSE(Cells(*picker)[1]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(picker->selectedUid(), 78u);
}

} // namespace
} // namespace Vek::Module::Hero::Testing
