// The mould window and its stage panel over the kit's legend hero: the head row holds
// the heroes that reach the mould's potential and step level, an empty row says so and
// hides the sub-views, another player's heroes reach the sub-views read only; the stage
// panel's cost row starts by its entries and shows a step's hero copies after its
// materials, a full quench refuses both buttons, and the automatic button waits for
// account level 100.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "items/legendeq/LegendEqService.h"
#include "items/legendeqview/LegendBaseView.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqMoldPanelView.h"
#include "items/legendeqview/LegendEqRightView.h"
#include "proto/HeroConfig.h"
#include "proto/ItemNum.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "tests/items/legendeq/LegendEqTestKit.h"
#include "tests/items/legendeqview/LegendEqViewTestKit.h"
#include "tests/widgets/icons/HeadColumnKit.h"
#include "ui/text/Localized.h"
#include "widgets/icons/HeadList.h"
#include "widgets/icons/ItemIcon.h"

#include <gtest/gtest.h>

namespace Vek::Module::LegendEquip {
namespace {

using Engine::GameObject;

// A sub-view that notes whom it was bound to and with which parameters.
class MouldProbeView : public Engine::CloneableComponent<MouldProbeView, LegendBaseView> {
public:
    std::string_view TypeName() const override { return "MouldProbeView"; }
    // Hands the call to the base first, then notes it. A null hero is noted as uid 0, and the flag
    // says whether any parameters came along, which is how a read-only bind shows up: own hero
    // 7001 gives {7001, false}.
    void setheroData(Hero::HeroVO* next, const std::vector<std::any>& parameters) override {
        LegendBaseView::setheroData(next, parameters);
        bound.push_back({next ? next->uid() : 0u, !parameters.empty()});
    }
    // One entry per call, in call order. Tests compare the whole list, so a repeated or extra bind
    // fails them too.
    std::vector<std::pair<std::uint32_t, bool>> bound;
};

// Builds a hero whose info owns its HeroVO. Views are bound to the bare HeroVO pointer, so a test
// has to keep the returned info alive for as long as a view may use it. The last two numbers are
// the ones the head row filters by.
std::shared_ptr<Hero::HeroInfo> MouldHero(int id, std::uint32_t uid, int potential, int step) {
    auto hero = std::make_shared<Hero::HeroInfo>();
    hero->config.id(id);
    hero->config.name("hero" + std::to_string(id));
    hero->heroVO = std::make_unique<Hero::HeroVO>(hero->config);
    // The link back is a bare pointer, valid as long as the info that owns the HeroVO lives.
    hero->heroVO->heroInfo = hero.get();
    hero->heroVO->uid(uid);
    hero->heroVO->InitLevel(step, 0);
    hero->potential(potential);
    return hero;
}

// Sets up the globals that the window and the panel read, and offers two separate scenes: Mould()
// builds the window with a probe as its sub-view, Panel() builds the stage panel alone. Rosters
// and config rows are filled by each test before the object that reads them is bound.
class LegendEqMouldTest : public Testing::LegendEqFixture {
protected:
    void SetUp() override {
        LegendEqFixture::SetUp();
        // The two bounds of the head row: step level 2 and potential 150, both inclusive.
        Testing::Const(manager, LegendEqConfigManager::kHeroStar, {2});
        Testing::Const(manager, LegendEqConfigManager::kHeroPotential, {150});
        scene.MakeActive();
        // The global points at a member of this fixture, so TearDown has to clear it before the
        // fixture goes away.
        Hero::UserHeroData::instance = &roster;
        service.manager = &manager;
        // Reads the account field at each call, so a test can change the level after SetUp and see
        // it on the next bind. The view port below reads the same field.
        service.ports.accountLevel = [this] { return account; };
        LegendBossViewPorts::Current().accountLevel = [this] { return account; };
        // The same answer for every item id, so no test here depends on which item is held.
        LegendBossViewPorts::Current().ownedItem = [](int) { return Testing::Owned(999); };
        // Keeps the message id and drops its arguments; tests compare ids and their order.
        Dungeon::DungeonViewPorts::Current().showSysmsg = [this](int id, std::vector<std::string>) {
            messages.push_back(id);
        };
    }
    // The port functions capture this fixture and the global roster pointer refers to its member.
    // Left in place, they would dangle in the next test, so they are reset before the base fixture
    // is torn down.
    void TearDown() override {
        roster.Clear();
        Hero::UserHeroData::instance = nullptr;
        LegendBossViewPorts::Current() = {};
        Dungeon::DungeonViewPorts::Current() = {};
        LegendEqFixture::TearDown();
    }
    // Builds the window and runs the frame that starts it, but gives it no heroes: the test does
    // that with SetSource or otherPlayerInfo. The children are made before the window component
    // joins the root.
    LegendEqMoldPanelView* Mould() {
        GameObject* root = GameObject::Create("LegendEqMold");
        GameObject::Create("warnLabel", root)->AddComponent<Engine::UILabel>();
        CommonUI::Testing::MakeHeadColumn(root, "headList", 3);
        // Set here and nowhere else, so a test that builds just the stage panel has a null probe.
        probe = GameObject::Create("probe", root)->AddComponent<MouldProbeView>();
        auto* window = root->AddComponent<LegendEqMoldPanelView>();
        scene.RunFrame();
        return window;
    }
    // The panel, started unless the test binds a hero before its first frame.
    LegendEqRightView* Panel(bool started = true) {
        GameObject* root = GameObject::Create("rightView");
        GameObject::Create("itemContainer", GameObject::Create("materialContainer", root));
        GameObject* icon = GameObject::Create("itemTemplate", root);
        icon->AddComponent<Engine::UISprite>()->width(82);
        icon->AddComponent<CommonUI::ItemIcon>();
        icon->SetActive(false);
        GameObject::Create("btn_label", GameObject::Create("btn_sp", root))->AddComponent<Engine::UILabel>();
        GameObject::Create("tip_label", root)->AddComponent<Engine::UILabel>();
        GameObject::Create("autoBtn", root);
        GameObject::Create("equip_name", root)->AddComponent<Engine::UILabel>();
        GameObject* texts = GameObject::Create("scrollView", root);
        for (const char* label : {"equip_prop", "equip_desc"})
            GameObject::Create(label, texts)->AddComponent<Engine::UILabel>();
        auto* panel = root->AddComponent<LegendEqRightView>();
        // With started false the caller binds a hero first and then runs the frame itself, which
        // is the order the window produces.
        if (started) scene.RunFrame();
        return panel;
    }
    // The kit's legend hero, activated, with its equipment at these numbers.
    std::shared_ptr<Hero::HeroInfo> Legend(int forge, int step, int refine = 0, int quench = 0) {
        // Potential 150 and step level 4 meet both bounds of the head row; the equipment numbers
        // below are what the stage panel decides by.
        auto hero = MouldHero(Testing::kHero, 7003, 150, 4);
        hero->isLegend(true);
        Hero::HeroVO& vo = *hero->heroVO;
        vo.legendQuestStep = 0xFF;
        vo.legendLvl = forge;
        vo.legendStep = step;
        vo.legendRefineStep = refine;
        vo.legendQuench = quench;
        return hero;
    }
    // The forge row of level 2 (what forge level 1 asks for next) with these costs.
    void NextForgeCosts(std::vector<std::string> costs) {
        LegendEqForgeConfig row;
        row.id(Testing::kHero);
        row.level(2);
        row.need_material = std::move(costs);
        // The key is hero id x 1000 + forge level and has to agree with the level set in the row.
        // Equipment at forge level 1 is charged by the row of level 2.
        manager.forgeConfigSet->Add(Testing::kHero * 1000 + 2, std::move(row));
    }
    float ContainerX(LegendEqRightView* panel) const {
        return panel->GetGameObject()->FindChild("materialContainer/itemContainer")->LocalPosition().x;
    }
    // One flag per icon in list order, hidden icons included, so {true, true, true, false} means
    // four icons exist and the last is unused.
    std::vector<bool> IconsShown(LegendEqRightView* panel) const {
        std::vector<bool> shown;
        for (CommonUI::ItemIcon* icon : panel->itemList())
            shown.push_back(icon->GetGameObject()->ActiveSelf());
        return shown;
    }

    Engine::Scene scene;
    Hero::UserHeroData roster;
    LegendEqService service;
    // The lowest level that shows the automatic button; a test lowers it to see the button go.
    int account = 100;
    MouldProbeView* probe = nullptr;
    std::vector<int> messages;
};

TEST_F(LegendEqMouldTest, TheHeadRowHoldsTheHeroesThatReachTheMouldsBounds) {
    // One hero passes and two fail by one bound each: 7002 has step level 5 but potential 120, and
    // 7003 has potential 180 but step level 1.
    roster.InitHeros(
        {MouldHero(101, 7001, 150, 3), MouldHero(102, 7002, 120, 5), MouldHero(103, 7003, 180, 1)});
    LegendEqMoldPanelView* window = Mould();
    // A null source makes the window take its heroes from the player's own roster.
    window->SetSource(nullptr);
    ASSERT_EQ(window->heroes().size(), 1u) << "potential 150 and step level 2 at least";
    EXPECT_EQ(window->heroes()[0]->uid(), 7001u);
    // Showing the window binds the first hero once, with no parameters.
    EXPECT_EQ(probe->bound, (std::vector<std::pair<std::uint32_t, bool>>{{7001u, false}}));
    CommonUI::HeadIcon* head = CommonUI::Testing::HeadOf(window->GetGameObject(), "headList/grid/head0");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetGameObject()->GetComponentAt<Engine::UILabel>("heroName")->text(),
              window->heroes()[0]->htmlName());
    EXPECT_TRUE(head->isSelect());
    EXPECT_EQ(CommonUI::Testing::HeadOf(window->GetGameObject(), "headList/grid/head1"), nullptr);
    EXPECT_TRUE(window->GetGameObject()->GetComponentAt<Engine::UILabel>("warnLabel")->text().empty());
}

// The heads follow the roster's order; a tap on another head binds the sub-views to its
// hero and moves the mark, and a tap on the selected head binds nobody again.
TEST_F(LegendEqMouldTest, ATapOnAHeadBindsTheSubViewsToItsHeroAndMovesTheMark) {
    roster.InitHeros({MouldHero(101, 7001, 150, 3), MouldHero(104, 7004, 160, 2)});
    LegendEqMoldPanelView* window = Mould();
    window->SetSource(nullptr);
    ASSERT_EQ(window->heroes().size(), 2u);
    GameObject* root = window->GetGameObject();
    // Looks the heads up anew at each call, so it reads the marks as they are after a tap; a head
    // that is not found counts as unmarked.
    auto marks = [&] {
        std::vector<bool> shown;
        for (const char* at : {"headList/grid/head0", "headList/grid/head1"}) {
            CommonUI::HeadIcon* head = CommonUI::Testing::HeadOf(root, at);
            shown.push_back(head && head->isSelect());
        }
        return shown;
    };
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(CommonUI::Testing::HeadOf(root, "headList/grid/head" + std::to_string(i))->source(),
                  window->heroes()[i]);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false}));
    // The uids are read from the window, so the final check follows whatever order it holds.
    const std::uint32_t first = window->heroes()[0]->uid(), second = window->heroes()[1]->uid();
    root->FindChild("headList/grid/head1")->SendMessage("OnClick");
    EXPECT_EQ(marks(), (std::vector<bool>{false, true}));
    root->FindChild("headList/grid/head1")->SendMessage("OnClick");
    // Two entries for three events: the opening bind and the first tap. The second tap landed on
    // the selected head and added none.
    EXPECT_EQ(probe->bound, (std::vector<std::pair<std::uint32_t, bool>>{{first, false}, {second, false}}));
}

TEST_F(LegendEqMouldTest, WithoutAHeroTheWindowSaysSoAndHidesTheSubViews) {
    // The roster is not empty: its one hero has the step level but falls 30 short of potential
    // 150.
    roster.InitHeros({MouldHero(102, 7002, 120, 5)});
    LegendEqMoldPanelView* window = Mould();
    window->SetSource(nullptr);
    EXPECT_EQ(window->GetGameObject()->GetComponentAt<Engine::UILabel>("warnLabel")->text(),
              Utils::Text(LegendEqMoldPanelView::kNoHeroText));
    EXPECT_FALSE(probe->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(probe->bound.empty());
}

TEST_F(LegendEqMouldTest, AnotherPlayersHeroesReachTheSubViewsReadOnly) {
    roster.InitHeros({MouldHero(101, 7001, 150, 3)});
    LegendEqMoldPanelView* window = Mould();
    auto other = std::make_shared<OtherPlayer::OtherPlayerInfo>();
    // Both have step level 0, below the bound of 2, so the own-roster filter would drop them.
    other->heros = {MouldHero(105, 9001, 150, 0), MouldHero(106, 9002, 150, 0)};
    window->otherPlayerInfo(other);
    ASSERT_EQ(window->heroes().size(), 2u) << "another player's heroes are shown as they are";
    // The first of the two is bound, and the non-empty parameters mark it read only. Hero 7001 of
    // the own roster is not involved.
    EXPECT_EQ(probe->bound, (std::vector<std::pair<std::uint32_t, bool>>{{9001u, true}}));
}

TEST_F(LegendEqMouldTest, TheCostRowStartsByItsEntriesAndAStepShowsItsCopiesAfterItsMaterials) {
    // Forge level 1 without a step due: the next forge row's three materials.
    NextForgeCosts({"501,1", "502,2", "506,3"});
    LegendEqRightView* panel = Panel();
    auto forged = Legend(1, 0);
    panel->setheroData(forged->heroVO.get(), {});
    // Each shown icon moves the row's start 36 to the left: three icons start at 36, the four of
    // the next case at 0.
    EXPECT_FLOAT_EQ(ContainerX(panel), 36.f);
    EXPECT_EQ(IconsShown(panel), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(panel->GetGameObject()->GetComponentAt<Engine::UILabel>("btn_sp/btn_label")->text(),
              panel->btnLabels().at(1));

    // Forge level 2 takes step 1: two materials, then two copies of one hero.
    Core::PB::LegendEqUpStepConfig step;
    step.id(Testing::kHero);
    step.serial_id(1);
    step.stepLevel(1);
    // Forge level 2 is where this step falls due, which the hero below meets with forge 2 and step
    // 0.
    step.strengthenLevel(2);
    step.goods("501,1|502,1");
    Core::PB::ItemNum card;
    card.id(Testing::kHero);
    // Two copies take two icons of their own instead of one icon with a count.
    card.num(2);
    step.hero_cards.push_back(std::move(card));
    manager.upStepConfigSet->Add(Testing::kHero * 100 + 1, std::move(step));
    // Has to follow the Add, since it works on the rows the set holds at that moment.
    manager.parseUpStepConfig();
    auto due = Legend(2, 0);
    // The same panel is bound again, so the caption, the row's start and the icons of the first
    // hero must all give way.
    panel->setheroData(due->heroVO.get(), {});
    EXPECT_EQ(panel->GetGameObject()->GetComponentAt<Engine::UILabel>("btn_sp/btn_label")->text(),
              panel->btnLabels().at(2));
    EXPECT_FLOAT_EQ(ContainerX(panel), 0.f) << "72 for two copies, less 36 per material";
    EXPECT_EQ(IconsShown(panel), (std::vector<bool>{true, true, true, true}));
}

// The window binds the first head's hero as it shows, before its sub-views start: the
// panel's start keeps that hero's cost row.
TEST_F(LegendEqMouldTest, AHeroBoundBeforeThePanelStartsKeepsItsCostRow) {
    NextForgeCosts({"501,1", "502,2", "506,3"});
    LegendEqRightView* panel = Panel(false);
    auto forged = Legend(1, 0);
    // No frame has run yet, so the panel takes the hero before its start. A start that cleared its
    // icons would lose this row.
    panel->setheroData(forged->heroVO.get(), {});
    scene.RunFrame();
    EXPECT_EQ(IconsShown(panel), (std::vector<bool>{true, true, true, false}));
    for (CommonUI::ItemIcon* icon : panel->itemList()) {
        if (icon->GetGameObject()->ActiveSelf()) {
            EXPECT_TRUE(icon->MItem()) << "a shown cost names its item";
        }
    }
}

TEST_F(LegendEqMouldTest, AFullQuenchRefusesBothButtons) {
    LegendEqRightView* panel = Panel();
    auto full = Legend(3, 2, 2, 100);
    panel->setheroData(full->heroVO.get(), {});
    panel->StepClick();
    panel->OnClickAutoBuy();
    // One message from each button, in the order pressed; a second message from either would fail
    // the comparison.
    EXPECT_EQ(messages, (std::vector<int>{LegendEqRightView::kQuenchFull, LegendEqRightView::kQuenchFull}));
}

TEST_F(LegendEqMouldTest, TheAutomaticButtonWaitsForAccountLevel100) {
    NextForgeCosts({"501,1"});
    LegendEqRightView* panel = Panel();
    auto forged = Legend(1, 0);
    for (const int level : {99, 100}) {
        SCOPED_TRACE(level);
        account = level;
        // The button is settled on binding, so the same hero is bound again after each change of
        // level.
        panel->setheroData(forged->heroVO.get(), {});
        EXPECT_EQ(panel->GetGameObject()->FindChild("autoBtn")->ActiveSelf(), level >= 100);
    }
    // The account is still at 100 from the loop, so the level cannot be what hides the button; the
    // parameter does.
    panel->setheroData(forged->heroVO.get(), {std::any(true)});
    EXPECT_FALSE(panel->GetGameObject()->FindChild("autoBtn")->ActiveSelf())
        << "never for another player's hero";
    EXPECT_FALSE(panel->GetGameObject()->FindChild("btn_sp")->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::LegendEquip
