// The trial's rank and award windows: a ranked player's cell with its rank sprites and
// background, the list filled from the rank reply that reaches the window through its
// paired mediator, the progress line by step, and the award list of the levels with
// special rewards, lowest first.

#include "engine/inject/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "proto/S_Trial_Info_0x230.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/trial/TrialModel.h"
#include "pve/trialview/TrialAwardView.h"
#include "pve/trialview/TrialRankView.h"
#include "pve/trialview/TrialViewKit.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::Trial {
namespace {

using Engine::GameObject;

// Builds the rank and award windows from named objects, feeds them players or config rows, and
// reads back the texts, sprite names and positions they end up with. The free functions make and
// read the widgets. The fixture fills a trial model before each test and notes root objects in a
// list, which TearDown destroys before it cleans up the model. A test that destroys a root itself
// must therefore take it off that list.
GameObject* LabelObject(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::UILabel>();
    return object;
}
GameObject* SpriteObject(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::UISprite>();
    return object;
}
// The path may name nested children, parts split by a slash. Neither the child nor its label is
// checked for null, so this is for objects the test knows to exist.
std::string LabelAt(GameObject* root, std::string_view path) {
    return root->FindChild(path)->GetComponent<Engine::UILabel>()->text();
}
std::string SpriteAt(GameObject* root, std::string_view path) {
    return root->FindChild(path)->GetComponent<Engine::UISprite>()->spriteName;
}

// The cell reads its numbers from the general fields: params1 carries the progress and params2 the
// rank. The fixed faction 2 is what makes the flag sprite's name end in 2.
std::shared_ptr<CommonUI::CommonPlayer> Player(const std::string& name, int rank, int progress) {
    auto player = std::make_shared<CommonUI::CommonPlayer>();
    player->name = name;
    player->params1 = static_cast<std::uint64_t>(progress);
    player->params2 = static_cast<std::uint64_t>(rank);
    player->faction = 2;
    return player;
}

// The cell template: the widgets a ranked player's row shows.
GameObject* MakeRankItem(const char* name, GameObject* parent) {
    GameObject* item = GameObject::Create(name, parent);
    SpriteObject("background", item);
    LabelObject("nameLabel", item);
    LabelObject("trialLevelLabel", item);
    // The level label hangs under the player icon, not directly under the cell, unlike the other
    // two labels.
    LabelObject("levelLabel", SpriteObject("playerIcon", item));
    SpriteObject("flag", item);
    item->AddComponent<TrialRankItem>();
    return item;
}

class TrialRankAwardTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeActive();
        model.config = std::make_shared<TrialConfigSet>();
        model.constVars = std::make_shared<Core::ConstVarsTable>();
        // The rows go in as levels 3, 1, 2, so the order of the award list cannot come from the
        // order of adding.
        AddRow(3, 0, {{601, 2}});
        AddRow(1, 0, {{501, 1}, {502, 3}});
        // Level 2 appears twice: without special rewards at step 0 and with one at step 1. Four
        // config rows therefore give three award rows.
        AddRow(2, 0, {});
        AddRow(2, 1, {{701, 1}});
        // The rows have to be in the config set before the model is initialized from it.
        model.Initialize();
    }
    void TearDown() override {
        // The windows go first, while the model is still set up; Cleanup follows.
        for (GameObject* root : roots) Engine::Object::DestroyImmediate(root);
        model.Cleanup();
    }
    void AddRow(int level, int step, std::vector<std::pair<int, int>> special) {
        TrialConfig row;
        row.level(level);
        row.step(step);
        for (const auto& [id, num] : special) {
            auto& reward = row.specialreward.emplace_back();
            reward.id(id);
            reward.num(num);
        }
        // The key joins level and step, which is what lets both rows of level 2 stand side by
        // side.
        model.config->Add(TrialKey(level, step), std::move(row));
    }
    // Creates a parentless object and notes it for TearDown; emplace_back returns the stored
    // pointer, which is passed on to the test.
    GameObject* Root(const char* name) { return roots.emplace_back(GameObject::Create(name)); }

    Engine::Scene scene;
    TrialModel model;
    std::vector<GameObject*> roots;
};

TEST_F(TrialRankAwardTest, ARankedCellShowsItsRankSpriteOrDigitsAndRemakesThem) {
    GameObject* item = MakeRankItem("cell", Root("list"));
    auto* cell = item->GetComponent<TrialRankItem>();
    cell->SetPlayer(Player("Ma Chao", 3, 40));
    // Ranks 1 to 3 are one ready-made sprite, here Rank3, with a background of the same number.
    ASSERT_EQ(cell->RankSpriteObjects().size(), 1u);
    EXPECT_EQ(cell->RankSpriteObjects()[0]->Name(), "T_TrialRank_Rank3");
    EXPECT_EQ(cell->RankSpriteObjects()[0]->LocalPosition().x, -200.f);
    EXPECT_EQ(SpriteAt(item, "background"), "T_TrialRank_Item3");
    EXPECT_EQ(SpriteAt(item, "flag"), "T_CommonUI_SmallCountryFlag2");
    EXPECT_NE(LabelAt(item, "trialLevelLabel").find("40"), std::string::npos);

    // The same cell takes a second player, as a reused row does. The sprites of the first rank
    // must be removed, or the 3 would stay under the digits of 12.
    cell->SetPlayer(Player("Gan Ning", 12, 36));
    ASSERT_EQ(cell->RankSpriteObjects().size(), 2u);
    EXPECT_EQ(item->FindChild("T_TrialRank_Rank3"), nullptr) << "the old rank sprite is gone";
    // The digits are listed from the units up: index 0 is the 2 and index 1 the 1, so the first
    // entry has the larger x.
    EXPECT_EQ(cell->RankSpriteObjects()[0]->Name(), "T_TrialRank_Number2");
    EXPECT_GT(cell->RankSpriteObjects()[0]->LocalPosition().x,
              cell->RankSpriteObjects()[1]->LocalPosition().x)
        << "the 2 stands right of the 1";
    EXPECT_EQ(SpriteAt(item, "background"), "T_TrialRank_Item");
}

TEST_F(TrialRankAwardTest, TheRankReplyFillsTheListAndTheProgressFollowsTheStep) {
    // The window's mediator comes from the context's mediation binder, as the binding
    // description pairs them in the client.
    Engine::Context context(false);
    context.mediationBinder()
        .Bind<TrialRankView, Dungeon::PairedMediator<TrialRankView, TrialRankMediator>>();
    auto updateRank = std::make_shared<TrialUpdateRankSignal>();
    const TrialViewPorts saved = TrialViewPorts::Current();
    // The signal is put in place before the window exists, so the mediator that comes with the
    // view can find it and listen for the reply.
    TrialViewPorts::Current().updateRank = updateRank;
    Core::PB::S_Trial_Info_0x230 info;
    info.detail = 7u;    // record level 7
    info.elite = {0x62}; // step 2 holds 7 levels
    model.OnInfo(info);

    GameObject* window = Root("TrialRank");
    LabelObject("labelProg", window);
    LabelObject("labelRank", window);
    GameObject* list = GameObject::Create("list", window);
    auto* panel = list->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // The clipped area reaches from y = 0 down to -400, so both 92-high rows of the reply are in
    // view and get real cells.
    panel->baseClipRegion = {0.f, -200.f, 580.f, 400.f};
    GameObject* grid = GameObject::Create("Grid", list);
    auto* layout = grid->AddComponent<Engine::UIGrid>();
    layout->arrangement = Engine::UIGrid::Arrangement::Vertical;
    layout->cellWidth = 580.f;
    layout->cellHeight = 92.f;
    // The grid repeats this light proxy, while the full cell template stands outside the grid,
    // directly under the list.
    GameObject::Create("proxy", grid)->AddComponent<TrialRankItemProxy>();
    MakeRankItem("itemTemplate", list);
    list->AddComponent<TrialRankList>();
    auto* view = window->AddComponent<TrialRankView>();
    scene.RunFrame();

    model.trialStep = 0;
    view->UpdateSelfInfo();
    EXPECT_EQ(LabelAt(window, "labelProg"), Text(116) + "7" + Text(482));
    model.trialStep = 2;
    // Away from step 0 the line follows the step's own count instead of the record: the reply gave
    // step 2 seven levels, and the line reads 6.
    view->UpdateSelfInfo();
    EXPECT_EQ(LabelAt(window, "labelProg"), Text(116) + "6" + Text(482));

    updateRank->Dispatch({Player("Ma Chao", 1, 40), Player("Gan Ning", 2, 36)});
    // The reply is handed over at once, but the rows are checked after a frame has let the list
    // lay itself out.
    scene.RunFrame();
    EXPECT_EQ(LabelAt(window, "labelRank"), Text(490)) << "no own rank yet";
    auto* rows = list->GetComponent<TrialRankList>();
    ASSERT_EQ(rows->cells.size(), 2u);
    // A row in the list is a proxy, and the cell it stands for is asked of it; the null check
    // comes before the cell is read.
    TrialRankItem* second = rows->cells[1]->GetCell();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->source()->name, "Gan Ning");
    EXPECT_EQ(SpriteAt(second->GetGameObject(), "background"), "T_TrialRank_Item2");

    Engine::Object::DestroyImmediate(window);
    // The window has just been destroyed by hand. Left in the list, its dangling pointer would be
    // destroyed a second time in TearDown.
    roots.clear();
    updateRank->Dispatch({}); // the closed window follows no more replies
    TrialViewPorts::Current() = saved;
}

TEST_F(TrialRankAwardTest, TheAwardListHoldsTheLevelsWithSpecialRewardsLowestFirst) {
    GameObject* window = Root("TrialAward");
    GameObject::Create("scroll", window);
    GameObject* prefab = GameObject::Create("prefab", window);
    LabelObject("label_level", prefab);
    SpriteObject("iconPrefab", prefab)->SetActive(false);
    prefab->AddComponent<TrialAwardItem>();
    // The list is built while the component is added, with no frame in between. The scroll object,
    // the row template and the initialized model must all be there before this line.
    auto* view = window->AddComponent<TrialAwardView>();
    ASSERT_EQ(view->Rows(), 3);
    GameObject* scroll = window->FindChild("scroll");
    // Level 1 (two rewards), level 2 of step 1, level 3; level 2 of step 0 has none.
    const struct {
        int row;
        std::size_t icons;
    } cases[] = {{0, 2}, {1, 1}, {2, 1}};
    for (const auto& c : cases) {
        GameObject* row = scroll->FindChild(std::to_string(c.row));
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(row->LocalPosition().y, AwardRowY(c.row));
        std::size_t icons = 0;
        // A row is a copy of the template and carries its hidden iconPrefab along, whose name also
        // starts with icon; it is left out so that real rewards alone are counted.
        for (GameObject* child : row->Children())
            icons += child->Name().starts_with("icon") && child->Name() != "iconPrefab";
        EXPECT_EQ(icons, c.icons) << c.row;
    }
    EXPECT_EQ(scroll->FindChild("0/icon1")->LocalPosition().x, AwardIconX(1));
    // The checks above compare the window with the same functions that place it, so an error in a
    // function would cancel out. These plain numbers pin the functions themselves.
    EXPECT_EQ(AwardRowY(1), 33.f);
    EXPECT_EQ(AwardIconX(0), -142.f);
}

} // namespace
} // namespace Vek::Module::Trial
