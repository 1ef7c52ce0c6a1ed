// The equipment boss window: chapters of level cells in rows of three with the levels not
// offered left out, the boss on the heads, a click that moves the selection, and the
// redraws that a lord level change and a VIP change bring while the window listens.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserSignals.h"
#include "pve/bosses/EquipBossService.h"
#include "pve/bossesview/BossViewKit.h"
#include "pve/bossesview/EquipBossCells.h"
#include "pve/bossesview/EquipBossPanel.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/HeadIcon.h"

#include <gtest/gtest.h>

namespace Vek::Module::EquipBoss {
namespace {

using Engine::GameObject;

// The tests find these labels again by name path, so the name given here has to match the part the
// panel looks up.
GameObject* Label(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::UILabel>();
    return object;
}

// MakeWindow builds the object tree in which the panel finds its parts by name. The tests then
// vary three inputs: the model's highest passed level, the lord level and the VIP tries. The last
// two are read through lambdas that capture the fixture, so a test changes the member first and
// then dispatches the matching signal to bring the redraw.
class EquipBossWindowTest : public Hero::Testing::HeroTablesFixture {
protected:
    EquipBossWindowTest() {
        scene->MakeActive();
        service.equipBossConfigSet = std::make_shared<EquipBossTable>();
        // Chapter 1: four offered levels and one not offered; chapter 2 offers nothing.
        const struct {
            int id, openLevel, boss;
        } rows[] = {{1001, 1, 1},    {1002, 1, 2},    {1003, 10, 3}, {1004, 20, 4},
                    {1005, 9999, 1}, {2001, 9999, 1}, {3001, 1, 2}};
        for (const auto& r : rows) {
            EquipBossConfig row;
            row.id(r.id);
            row.openLevel(r.openLevel);
            row.bossId(r.boss);
            // The thousands of the id give the chapter: 1004 / 1000 is 1, 3001 / 1000 is 3.
            row.chapterName("chapter " + std::to_string(r.id / 1000));
            service.equipBossConfigSet->Add(r.id, std::move(row));
        }
        service.ports.vipFightCount = [this] { return vipTries; };
        // With 1002 passed, 1003 is the next level to fight, so a hint on 1003 comes from the lord
        // level and not from the reach.
        service.Model().maxPassLevelId = 1002;
        // The ports behind Current() outlive the fixture and this lambda holds the fixture's
        // address, so the destructor has to clear it before another test runs.
        GemBoss::BossViewPorts::Current().lordLevel = [this] { return lord; };
    }
    ~EquipBossWindowTest() override { GemBoss::BossViewPorts::Current().lordLevel = nullptr; }

    EquipBossPanel* MakeWindow() {
        GameObject* root = GameObject::Create("EquipBoss");
        // The region is a centre and a size: 440 by 300 around 0, 0 puts the left edge at x -220
        // and the top at y 150, where the first chapter starts.
        GameObject::Create("scrollView", root)->AddComponent<Engine::UIPanel>()->baseClipRegion = {0, 0, 440,
                                                                                                   300};
        GameObject* chapter = GameObject::Create("chapterTemplate", root);
        // The template stays hidden; the cells that the tests look up are its copies, named
        // chapter1 and chapter3.
        chapter->SetActive(false);
        chapter->AddComponent<Engine::UIWidget>();
        Label("chapterNameLabel", chapter);
        GameObject* container = GameObject::Create("levelCellContainer", chapter);
        // The 40 units above the container belong to the chapter's height, next to the rows of
        // cells.
        container->SetLocalPosition({0.f, -40.f, 0.f});
        container->AddComponent<Engine::UIWidget>();
        GameObject* level = GameObject::Create("levelTemplate", chapter);
        level->SetActive(false);
        auto* size = level->AddComponent<Engine::UIWidget>();
        // The level grid is computed from this size: a cell of 110 by 110 puts the first one at
        // 75, -70, with steps of 140 across and 132 down.
        size->width(110);
        size->height(110);
        level->AddComponent<Engine::UICollider>();
        level->AddComponent<Widgets::ColorEffect>();
        GameObject::Create("mHeadIcon", level)->AddComponent<CommonUI::HeadIcon>();
        GameObject::Create("lockIcon", level);
        GameObject::Create("selectIcon", level);
        level->AddComponent<EquipBossLevelCell>();
        chapter->AddComponent<EquipBossChapterCell>();
        GameObject::Create("currentBossHead", root)->AddComponent<CommonUI::HeadIcon>();
        for (const char* name : {"bossNameLabel", "bossDescriptionLabel", "countLabel", "hintLabel"})
            Label(name, root);
        GameObject* grid = GameObject::Create("grid", root);
        Label("fightButtonLabel", GameObject::Create("fightButton", grid));
        Label("fightButtonLabel2", GameObject::Create("fightButton2", grid));
        auto* view = root->AddComponent<EquipBossPanel>();
        // Both signals have to be set before AddListener, which subscribes to them.
        view->accountUserVipChangeSignal = vipChange;
        view->accountUserLevelChangeSignal = levelChange;
        view->InitView();
        view->UpdateView();
        view->AddListener();
        return view;
    }
    static GameObject* Part(EquipBossPanel& view, const std::string& path) {
        return view.GetGameObject()->FindChild(path);
    }
    // Gives null for a level that has no cell, which is how a test sees that a level was left out.
    static EquipBossLevelCell* Cell(EquipBossPanel& view, const std::string& chapterAndLevel) {
        GameObject* cell = Part(view, "scrollView/" + chapterAndLevel);
        return cell ? cell->GetComponent<EquipBossLevelCell>() : nullptr;
    }
    // Gives 0 when the icon has no source or one that is not a HeroInfo; the bosses here have ids
    // 1 to 3 or 4, so 0 cannot pass for one of them. The object passed in must carry a HeadIcon.
    static int HeadHero(GameObject* head) {
        const auto& hero = head->GetComponent<CommonUI::HeadIcon>()->source();
        const auto* info = dynamic_cast<const Hero::HeroInfo*>(hero.get());
        return info ? static_cast<int>(info->config.id()) : 0;
    }

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    EquipBossService service;
    std::shared_ptr<Core::UserVipChangeSignal> vipChange = std::make_shared<Core::UserVipChangeSignal>();
    std::shared_ptr<Core::UserLevelChangeSignal> levelChange =
        std::make_shared<Core::UserLevelChangeSignal>();
    // Lord level 5 opens 1001 and 1002 but not 1003, which needs 10.
    int lord = 5, vipTries = 3;
};

TEST_F(EquipBossWindowTest, ChaptersStackTheirOfferedLevelsInRowsOfThree) {
    EquipBossPanel* view = MakeWindow();
    // Has to stop the test on failure, because the lines below index both cells. The index is the
    // position in the list, so chapter 3 is at 1.
    ASSERT_EQ(view->chapterCells.size(), 2u) << "chapter 2 offers no level";
    EXPECT_EQ(view->chapterCells[0]->ChapterId(), 1);
    EXPECT_EQ(view->chapterCells[1]->ChapterId(), 3);
    const std::vector<EquipBossLevelCell*> expected = {Cell(*view, "chapter1/levelCellContainer/level1001"),
                                                       Cell(*view, "chapter1/levelCellContainer/level1002"),
                                                       Cell(*view, "chapter1/levelCellContainer/level1003"),
                                                       Cell(*view, "chapter1/levelCellContainer/level1004")};
    ASSERT_EQ(view->chapterCells[0]->levelCells.size(), 4u);
    EXPECT_EQ(Cell(*view, "chapter1/levelCellContainer/level1005"), nullptr) << "not offered";
    // The first three cells step by 140 in x; the fourth goes back to 75 and down by 132, from -70
    // to -202.
    const Engine::Vector3 places[] = {{75, -70, 0}, {215, -70, 0}, {355, -70, 0}, {75, -202, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NE(expected[i], nullptr) << i;
        EXPECT_EQ(expected[i]->GetGameObject()->LocalPosition(), places[i]) << i;
    }
    // Two rows of the chapter's five (the one not offered counts) under the container at -40.
    EXPECT_EQ(view->chapterCells[0]->Height(), 40.f + 2.f * 132.f + 15.f);
    // Chapter 1 is 319 high, so chapter 3 starts at 150 - 319 = -169, with no gap for the chapter
    // left out.
    EXPECT_EQ(view->chapterCells[1]->GetGameObject()->LocalPosition(),
              (Engine::Vector3{-220.f, 150.f - view->chapterCells[0]->Height(), 0.f}));
}

TEST_F(EquipBossWindowTest, TheHeadsShowTheBossesAndAClickMovesTheSelection) {
    EquipBossPanel* view = MakeWindow();
    EXPECT_EQ(service.Model().currentSelectLevelId, 1002) << "opens on the highest passed level";
    // Level 1002 has boss 2, so head and name both come from hero 2.
    EXPECT_EQ(HeadHero(Part(*view, "currentBossHead")), 2);
    EXPECT_EQ(Part(*view, "bossNameLabel")->GetComponent<Engine::UILabel>()->text(), "hero2");
    EquipBossLevelCell* passed = Cell(*view, "chapter1/levelCellContainer/level1002");
    EquipBossLevelCell* next = Cell(*view, "chapter1/levelCellContainer/level1003");
    ASSERT_TRUE(passed && next);
    EXPECT_EQ(HeadHero(next->GetGameObject()->FindChild("mHeadIcon")), 3);
    EXPECT_TRUE(passed->IsToggled());
    EXPECT_TRUE(next->GetGameObject()->FindChild("lockIcon")->ActiveSelf()) << "opens at lord level 10";

    // The locked level can still be selected; the lock shows on the cell and does not stop the
    // click.
    next->OnClick();
    EXPECT_EQ(service.Model().currentSelectLevelId, 1003);
    EXPECT_TRUE(next->GetGameObject()->FindChild("selectIcon")->ActiveSelf());
    EXPECT_FALSE(passed->GetGameObject()->FindChild("selectIcon")->ActiveSelf());
    EXPECT_EQ(HeadHero(Part(*view, "currentBossHead")), 3) << "the window follows the selection";
}

TEST_F(EquipBossWindowTest, ALevelUpAndAVipChangeRedrawTheSelectedLevel) {
    EquipBossPanel* view = MakeWindow();
    Cell(*view, "chapter1/levelCellContainer/level1003")->OnClick();
    EXPECT_TRUE(Part(*view, "hintLabel")->ActiveSelf()) << "lord level 5 is below 10";
    EXPECT_FALSE(Part(*view, "grid")->ActiveSelf());

    // The new level has to be in place before the signal goes out, or a redraw that reads the port
    // would still see 5. At 10 the level opens, three tries are left and 1003 is next in reach, so
    // no hint rule applies.
    lord = 10;
    levelChange->Dispatch(5, 10);
    EXPECT_FALSE(Part(*view, "hintLabel")->ActiveSelf());
    EXPECT_TRUE(Part(*view, "grid")->ActiveSelf());

    // Reads the label afresh on each call and compares its end, which keeps the test free of the
    // wording before the number.
    const auto count = [view] { return Part(*view, "countLabel")->GetComponent<Engine::UILabel>()->text(); };
    EXPECT_TRUE(count().ends_with("3"));
    vipTries = 5;
    vipChange->Dispatch();
    EXPECT_TRUE(count().ends_with("5"));

    view->RemoveListener();
    vipTries = 7;
    vipChange->Dispatch();
    EXPECT_TRUE(count().ends_with("5")) << "a disabled window does not follow";
}

TEST_F(EquipBossWindowTest, EachShowScrollsFromTheListsRestingPlace) {
    // Chapter 1 stands 319 high and chapter 3 187: 506 of content under a 300-high panel.
    const struct {
        // Chapter 3 starts 319 down the list, but the content overflows the panel by 506 - 300 =
        // 206, so the scroll stops there. Chapter 1 is at the top and needs 0.
        int passed;
        float y;
    } shows[] = {{3001, 206.f}, {1002, 0.f}, {3001, 206.f}};
    // Set before MakeWindow, because its InitView already selects and scrolls by this value.
    service.Model().maxPassLevelId = shows[0].passed;
    EquipBossPanel* view = MakeWindow();
    GameObject* scroll = Part(*view, "scrollView");
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    auto* drag = scroll->AddComponent<Engine::UIScrollView>();
    drag->movement = Engine::UIScrollView::Movement::Vertical;
    for (const auto& show : shows) {
        SCOPED_TRACE(show.passed);
        service.Model().maxPassLevelId = show.passed;
        // From the second round on, the list starts out shifted by the drag at the end of the
        // round before. The expected places hold only if InitView goes back to the resting place
        // before it scrolls; adding to the current place would carry the 50 along.
        view->InitView();
        EXPECT_EQ(scroll->LocalPosition().y, show.y) << "the selected level's chapter starts at the top";
        EXPECT_EQ(panel->clipOffset().y, -show.y) << "the clip region stays over the list";
        // The player drags the list before the window closes.
        drag->MoveRelative({0.f, 50.f, 0.f});
    }
}

} // namespace
} // namespace Vek::Module::EquipBoss
