// The tournament's lazily drawn list and its rows: only the rows in the visible window
// (and one beyond) have content, a scroll destroys what leaves it, a cleared list starts
// from the window 0-0; the vassal rows' ranks, backgrounds and layout; the report's
// result description and share parameters; the reward rows by type and their icons.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemKinds.h"
#include "proto/GlobalPVPRewardConfig.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/GlobalPVPGridList.h"
#include "pvp/tournament/view/GlobalPVPReportView.h"
#include "pvp/tournament/view/GlobalPVPRewardView.h"
#include "pvp/tournament/view/GlobalPVPSupportRankView.h"
#include "pvp/tournament/view/GlobalPVPVassalListView.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournament/view/TournamentViews.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/ItemIcon.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

GameObject* ListLabel(const char* name, GameObject* parent, int width = 100) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::UILabel>()->width(width);
    return object;
}

// The rows' checks rest on these values: server S2 reads "(S2)", faction 3 picks flag 2 and sex 1
// picks portrait 1. Tests that need a count or a rank change set params2 or params3 themselves.
PlayerPtr ListPlayer(std::uint32_t id, const char* name) {
    auto player = std::make_shared<CommonUI::CommonPlayer>();
    player->playerId = id;
    player->name = name;
    player->serverShortName = "S2";
    player->level = 30;
    player->sex = 1;
    player->faction = 3;
    player->battlePoint = 1234;
    return player;
}

// A list is put together from three parts: MakeList gives the clipped panel with its grid,
// VassalRow the template of a row's content, Vassals the records. CreatWidget makes one cell per
// record, and a cell has its objCell only while its row is in the window or the next one after it.
class TournamentListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // 163 and 164 are the brackets round the server's name. 165 to 170 read as their own ids,
        // so a result shows which text was picked.
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               std::string("163;(\n164;)\n165;T165\n166;T166\n167;T167\n"
                                                           "168;T168\n169;T169\n170;T170\n194;Left:\n"));
        TournamentViewPorts::Current().service = [this] { return &service; };
    }
    void TearDown() override {
        TournamentViewPorts::Current() = {};
        scene.reset();
    }

    // A vertical list of rows 108 high in a soft-clipped panel `height` high.
    GlobalPVPGridList* MakeList(GameObject* parent, float height) {
        GameObject* root = GameObject::Create("gridList", parent);
        panel = root->AddComponent<Engine::UIPanel>();
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0.f, 0.f, 600.f, height};
        auto* grid = GameObject::Create("grid", root)->AddComponent<Engine::UIGrid>();
        grid->arrangement = Engine::UIGrid::Arrangement::Vertical;
        grid->cellHeight = 108.f;
        // The empty cell that stands in the grid for a record; it is off because it is only a
        // template. The row's content comes from the other template, the one given to CreatWidget.
        GameObject* placeholder = GameObject::Create("profab", root);
        placeholder->AddComponent<GlobalPVPUpdateCell>();
        placeholder->SetActive(false);
        return root->AddComponent<GlobalPVPGridList>();
    }
    GameObject* VassalRow(GameObject* parent) {
        GameObject* row = GameObject::Create("profabCell", parent);
        row->AddComponent<Engine::UISprite>();
        for (const char* name :
             {"rankLabel1", "rankLabel2", "heroLevelLabel", "myNameLabel", "battlePowerLabel"})
            ListLabel(name, row);
        // Fixed place and width, because the flag and the player's name are laid out from them: 10
        // + 80 is where the server's label ends.
        GameObject* server = ListLabel("serverNameLabel", row, 80);
        server->SetLocalPosition({10.f, 0.f, 0.f});
        GameObject::Create("countryIcon", row)->AddComponent<Engine::UISprite>();
        GameObject::Create("heroImage", row)->AddComponent<Engine::UISprite>();
        row->AddComponent<GlobalPVPVassalCell>();
        row->SetActive(false);
        return row;
    }
    std::vector<GlobalPVPBaseInfoPtr> Vassals(int count) {
        std::vector<GlobalPVPBaseInfoPtr> infos;
        for (int i = 0; i < count; ++i) {
            auto info = std::make_shared<GlobalPVPBaseInfo>();
            info->stage1_vassaPlayer = ListPlayer(100 + i, "V");
            infos.push_back(info);
        }
        return infos;
    }
    // The numbers, from 0, of the rows whose content exists now; cells without it still hold their
    // place in the list.
    static std::vector<int> WithContent(const GlobalPVPGridList& list) {
        std::vector<int> rows;
        for (std::size_t i = 0; i < list.cells.size(); ++i)
            if (list.cells[i]->objCell) rows.push_back(static_cast<int>(i));
        return rows;
    }

    std::unique_ptr<Engine::Scene> scene;
    GlobalPVPService service;
    Engine::UIPanel* panel = nullptr;
};

TEST_F(TournamentListsTest, OnlyTheVisibleRowsAndOneBeyondHaveContent) {
    GameObject* window = GameObject::Create("window");
    // 400 / 108 = 3.7, so rows 0 to 3 are in view at least in part, and row 4 is the one beyond.
    // After a scroll of 108 the view spans 108 to 508, which is rows 1 to 4, and row 5 is beyond.
    GlobalPVPGridList* list = MakeList(window, 400.f);
    list->CreatWidget(VassalRow(window), Vassals(20));
    ASSERT_EQ(list->cells.size(), 20u);
    EXPECT_EQ(list->cells[3]->info->index, 4) << "records are numbered from 1";
    EXPECT_EQ(WithContent(*list), (std::vector<int>{0, 1, 2, 3, 4}));
    // Kept from before the scroll: the cell lets go of it, and the object itself can then be asked
    // whether it is being destroyed.
    GameObject* first = list->cells[0]->objCell;

    panel->clipOffset({0.f, -108.f}); // one row down: the panel reports its move
    EXPECT_EQ(WithContent(*list), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(first->IsDestroying()) << "row 0's content goes";
    EXPECT_EQ(list->cells[5]->objCell->GetComponent<GlobalPVPVassalCell>()->index, 6);
}

TEST_F(TournamentListsTest, AFreshListWhoseWindowIsZeroToZeroStaysEmptyUntilThePanelMoves) {
    GameObject* window = GameObject::Create("window");
    // A view of 60 ends inside row 0, so the window is 0-0, the same as the cached one of a new
    // list. Nothing seems to have changed, and no row is drawn.
    GlobalPVPGridList* list = MakeList(window, 60.f); // lower than one row
    list->CreatWidget(VassalRow(window), Vassals(5));
    EXPECT_TRUE(WithContent(*list).empty());
    EXPECT_EQ(list->cachedFrom, 0);
    EXPECT_EQ(list->cachedTo, 0);
    // The view now spans 108 to 168, all inside row 1. The window 1-1 differs from the cached 0-0,
    // so row 1 and the one beyond are drawn.
    panel->clipOffset({0.f, -108.f});
    EXPECT_EQ(WithContent(*list), (std::vector<int>{1, 2}));
    list->ClearGrids();
    EXPECT_TRUE(list->cells.empty());
    // The grid is empty as soon as ClearGrids returns, so cells made next do not line up behind
    // old ones.
    EXPECT_TRUE(list->grid->GetGameObject()->Children().empty());
}

TEST_F(TournamentListsTest, VassalRowsShowRankBackgroundAndFlagAfterTheServer) {
    GameObject* window = GameObject::Create("window");
    // 900 / 108 is more than 8, so all four rows have content and objCell can be asked of each.
    GlobalPVPGridList* list = MakeList(window, 900.f);
    list->CreatWidget(VassalRow(window), Vassals(4));
    // Rows count from 0 and ranks from 1. Ranks 1 to 3 use rankLabel1 and have a background each;
    // rank 4 changes to rankLabel2 and background 0.
    struct Case {
        int row;
        const char* label;
        const char* hidden;
        const char* background;
    } const cases[] = {{0, "rankLabel1", "rankLabel2", "T_CommonUI_List_ItemBg2"},
                       {1, "rankLabel1", "rankLabel2", "T_CommonUI_List_ItemBg1"},
                       {2, "rankLabel1", "rankLabel2", "T_CommonUI_List_ItemBg3"},
                       {3, "rankLabel2", "rankLabel1", "T_CommonUI_List_ItemBg0"}};
    for (const Case& c : cases) {
        GameObject* row = list->cells[static_cast<std::size_t>(c.row)]->objCell;
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_TRUE(row->FindChild(c.label)->ActiveSelf()) << c.row;
        EXPECT_FALSE(row->FindChild(c.hidden)->ActiveSelf()) << c.row;
        EXPECT_EQ(row->FindChild(c.label)->GetComponent<Engine::UILabel>()->text(),
                  std::to_string(c.row + 1));
        EXPECT_EQ(row->GetComponent<Engine::UISprite>()->spriteName, c.background) << c.row;
    }
    GameObject* row = list->cells[0]->objCell;
    EXPECT_EQ(row->FindChild("serverNameLabel")->GetComponent<Engine::UILabel>()->text(), "(S2)");
    EXPECT_EQ(row->FindChild("countryIcon")->GetComponent<Engine::UISprite>()->spriteName,
              "T_CommonUI_SmallCountryFlag2")
        << "faction 3 shows the third flag";
    EXPECT_EQ(row->FindChild("heroImage")->GetComponent<Engine::UISprite>()->spriteName, "T_UserBoard_1");
    // The flag stands 15 after the end of the server's label, at 105, and the player's name 18
    // further, at 123; both move when that label changes its place or width.
    EXPECT_FLOAT_EQ(row->FindChild("countryIcon")->LocalPosition().x, 10.f + 80.f + 15.f);
    EXPECT_FLOAT_EQ(row->FindChild("myNameLabel")->LocalPosition().x, 10.f + 80.f + 15.f + 18.f);
}

TEST_F(TournamentListsTest, TheVassalWindowShowsTheEmptyPictureAndFillsOnTheNextVassalList) {
    GameObject* root = GameObject::Create("GlobalPVPStage1VassalList");
    GameObject::Create("imageShow", root);
    MakeList(root, 400.f);
    VassalRow(root);
    auto* view = root->AddComponent<GlobalPVPVassalListView>();
    // A reference to the model's own vector, whose address goes to the view as its parameter.
    // Filling the vector below changes what the view reads, without new parameters.
    std::vector<PlayerPtr>& vassals = service.model.stage1_vassalList;
    // any_cast matches the exact type, so the pointer is turned into one to a const vector before
    // it goes into the any.
    view->SetParameters(std::make_shared<std::vector<std::any>>(
        std::vector<std::any>{static_cast<const std::vector<PlayerPtr>*>(&vassals)}));
    view->UpDateVassaList();
    EXPECT_TRUE(root->FindChild("imageShow")->ActiveSelf());
    auto* list = root->FindChild("gridList")->GetComponent<GlobalPVPGridList>();
    EXPECT_TRUE(list->cells.empty());

    vassals = {ListPlayer(1, "A"), ListPlayer(2, "B")};
    view->UpDateVassaList(); // what the vassal signal runs
    EXPECT_FALSE(root->FindChild("imageShow")->ActiveSelf());
    ASSERT_EQ(list->cells.size(), 2u);
    EXPECT_EQ(list->cells[1]->info->stage1_vassaPlayer->name, "B");
}

TEST_F(TournamentListsTest, TheResultDescriptionFollowsTheKindSideOutcomeAndWord) {
    struct Case {
        const char* what;
        bool pvp, won;
        int side;
        // In a fight between players the word is read as two numbers, above and within the low 16
        // bits: 7 is 0 and 7, 0x10000 is 1 and 0, 0x50003 is 5 and 3. A 1 above gives T167, the 5
        // gives T168, a bare rank T166 with its number, and 0 gives T165. Against the computer it
        // holds the points.
        std::uint64_t params3;
        // The first colour follows the outcome, 11d311 for won and 10afea for lost; the second
        // belongs to the text after it. Neighbouring literals are joined by the language, so the
        // expected string holds T1667, which is text 166 followed by rank 7.
        std::string text;
    } const cases[] = {
        {"attacked, won, the top rank", true, true, 1, 0x10000, "[11d311][806949]T167[-]"},
        {"attacked, lost, a rank taken", true, false, 1, 7,
         "[10afea][10afea]T166"
         "7 [-]"},
        {"attacker, won, a rank", true, true, 0, 7,
         "[11d311][11d311]T166"
         "7 [-]"},
        {"another kind of rank change", true, true, 0, 0x50003, "[11d311][11d311]T168[-]"},
        {"no change at all", true, false, 0, 0, "[10afea][11d311]T165[-]"},
        {"computer, attacked, nothing lost", false, true, 1, 0, "[11d311][806949]T169[-]"},
        {"computer, attacked, points lost", false, false, 1, 12,
         "[10afea][10afea]T170"
         "12[-]"},
        {"computer, attacker, no points", false, true, 0, 0, "[11d311][806949]T169[-]"},
    };
    for (const Case& c : cases) {
        Battle::CommonReplayVO replay;
        replay.isPvP = c.pvp;
        replay.isWin = c.won;
        replay.side = c.side;
        replay.player = ListPlayer(1, "P");
        replay.player->params3 = c.params3;
        EXPECT_EQ(GlobalPVPReportCell::GetContestReplayDescribe(replay), c.text) << c.what;
    }
}

TEST_F(TournamentListsTest, SharingPutsTheAttackerFirstAndSaysWhetherItWon) {
    const PlayerPtr own = ListPlayer(1, "Me"), other = ListPlayer(2, "Them");
    Battle::CommonReplayVO replay;
    replay.player = other;
    replay.replayId = 77;
    replay.isWin = true;
    // With 1 the own player comes first and the flag equals isWin; with 0 the two change places
    // and the flag is turned round. So the flag speaks of the player at entry 1, whoever he is.
    const auto attacked = GlobalPVPReportView::ShareParameters({replay, 1}, own);
    ASSERT_EQ(attacked.size(), 5u);
    // any_cast throws when the stored type differs, so these checks also fix the types:
    // std::int32_t for entry 0, std::uint32_t for the replay's id.
    EXPECT_EQ(std::any_cast<std::int32_t>(attacked[0]), 913);
    EXPECT_EQ(std::any_cast<PlayerPtr>(attacked[1]), own);
    EXPECT_EQ(std::any_cast<PlayerPtr>(attacked[2]), other);
    EXPECT_EQ(std::any_cast<std::uint32_t>(attacked[3]), 77u);
    EXPECT_TRUE(std::any_cast<bool>(attacked[4]));
    const auto attacker = GlobalPVPReportView::ShareParameters({replay, 0}, own);
    EXPECT_EQ(std::any_cast<PlayerPtr>(attacker[1]), other);
    EXPECT_EQ(std::any_cast<PlayerPtr>(attacker[2]), own);
    EXPECT_FALSE(std::any_cast<bool>(attacker[4]));
}

TEST_F(TournamentListsTest, TheRewardWindowListsItsTypeAndPlacesFourIconsAlongTheRow) {
    std::vector<std::shared_ptr<const Core::PB::GlobalPVPRewardConfig>> rows;
    for (int type : {0, 1, 2, 1}) {
        auto row = std::make_shared<Core::PB::GlobalPVPRewardConfig>();
        // Numbered before the push, so the types 0, 1, 2, 1 get the ids 1 to 4: type 2 is id 3,
        // type 1 is ids 2 and 4.
        row->id(static_cast<std::uint32_t>(rows.size() + 1));
        row->confType(type);
        rows.push_back(row);
    }
    TournamentViewPorts::Current().rewardRows = [rows] { return rows; };
    GameObject* root = GameObject::Create("GlobalPVPStage1Reward");
    auto* view = root->AddComponent<GlobalPVPRewardView>();
    view->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{2}));
    view->Initialization();
    ASSERT_EQ(view->rewardConfigs.size(), 1u);
    EXPECT_EQ(view->rewardConfigs[0]->id(), 3u);
    // Null parameters fall back to type 1. The result is 2 rows and not 3, so Initialization
    // starts its list anew.
    view->SetParameters(nullptr);
    view->Initialization();
    ASSERT_EQ(view->rewardConfigs.size(), 2u) << "type 1 without parameters";
    EXPECT_EQ(view->rewardConfigs[1]->id(), 4u);

    GameObject* cellObject = GameObject::Create("cell");
    GameObject::Create("label", cellObject)->AddComponent<Engine::UILabel>();
    GameObject::Create("itemCount", cellObject);
    GameObject* icon = GameObject::Create("itemIcon", cellObject);
    icon->AddComponent<Engine::UISprite>();
    icon->SetActive(false);
    auto* cell = cellObject->AddComponent<GlobalPVPRewardCell>();
    GlobalPVPBaseInfo info;
    // Four null items: the cell makes an icon for each entry, whether or not there is an item to
    // show.
    info.items.resize(4);
    cell->UpdataCell(info);
    ASSERT_EQ(cell->itemList.size(), 4u);
    // Steps of 68 from -131: the icons are 62 wide, which leaves 6 between them.
    const float xs[] = {-131.f, -63.f, 5.f, 73.f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(cell->itemList[i]->LocalPosition().x, xs[i]) << i;
        EXPECT_EQ(cell->itemList[i]->GetComponent<Engine::UISprite>()->width(), 62);
    }
    cell->UpdataCell(info);
    EXPECT_EQ(cell->itemList.size(), 4u) << "the icons are made again, not added";
}

// The shipped row's icons are item icons: each shows its item with the count shown or
// hidden by the row, tips on a long press, and drags the list.
TEST_F(TournamentListsTest, TheShippedRewardRowShowsItsItemsInItemIcons) {
    // Has to come before the window is made, so that the shipped row can be given its
    // GlobalPVPRewardCell.
    RegisterTournamentTemplateComponents();
    GameObject* window = Vek::Testing::InstantiateShippedWindow("GlobalPVPStage1Reward");
    ASSERT_NE(window, nullptr);
    GameObject* row = window->FindChild("profabCell");
    ASSERT_NE(row, nullptr);
    auto* cell = row->GetComponent<GlobalPVPRewardCell>();
    ASSERT_NE(cell, nullptr);
    // The same cell is filled twice, so the second pass also shows that the count's flag follows
    // the new record and that the old icons are gone.
    for (const bool showCount : {true, false}) {
        auto config = std::make_shared<Core::PB::GlobalPVPRewardConfig>();
        config->isShowNum(showCount);
        GlobalPVPBaseInfo info;
        info.stage1_rewardVO = config;
        for (std::uint32_t id : {30001u, 30002u}) {
            auto item = std::make_shared<Inventory::StackableItem>();
            item->data = {id, 5, 0};
            info.items.push_back(item);
        }
        cell->UpdataCell(info);
        ASSERT_EQ(cell->itemList.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            auto* icon = cell->itemList[i]->GetComponent<CommonUI::ItemIcon>();
            ASSERT_NE(icon, nullptr) << "icon " << i << " is a bare sprite";
            EXPECT_EQ(icon->MItem(), info.items[i]);
            EXPECT_TRUE(icon->ToolTipsEnable());
            // The flags name what is hidden. Mole is hidden in both cases, the count only when the
            // record says isShowNum(false).
            EXPECT_EQ(icon->ItmHideFlag(), showCount ? CommonUI::Mole : CommonUI::Mole | CommonUI::ItemCount);
            EXPECT_NE(cell->itemList[i]->GetComponent<Engine::UIDragScrollView>(), nullptr);
        }
    }
}

TEST_F(TournamentListsTest, TheSupportRankingCapsItsCountsAndTurnsTheStarAfterASupport) {
    // 521 is the support limit of round 1 in stage 2, which is set below; the other ids get no
    // value.
    service.ports.constant = [](int id) { return id == 521 ? std::vector<int>{3} : std::vector<int>{}; };
    service.model.currentStage = GlobalPVPModel::STAGE2;
    service.model.stage2_round = 1;
    const PlayerPtr many = ListPlayer(1, "Many"), few = ListPlayer(2, "Few");
    // params2 is the support count here. One value lies over the cap and one exactly on it, which
    // still shows without the plus.
    many->params2 = 12345;
    few->params2 = 9999;
    service.model.supportRankPlayers = {many, few};
    GameObject* root = GameObject::Create("GlobalPVPSupportRank");
    GameObject::Create("scrollPanel", root)->AddComponent<Engine::UIPanel>()->baseClipRegion = {0.f, 0.f,
                                                                                                600.f, 380.f};
    ListLabel("infoLabel", root);
    GameObject* cell = GameObject::Create("cellTemplate", root);
    cell->AddComponent<Engine::UISprite>()->height(80);
    for (const char* name : {"rankLabel", "serverLabel", "nameLabel", "battleLabel", "countLabel"})
        ListLabel(name, cell);
    for (const char* name : {"bg", "countryIcon", "starIcon", "playerIcon"})
        GameObject::Create(name, cell)->AddComponent<Engine::UISprite>();
    cell->AddComponent<GlobalPVPSupportRankCell>();
    cell->SetActive(false);
    auto* view = root->AddComponent<GlobalPVPSupportRankView>();
    view->InitView();
    const auto text = [root](const char* path) {
        return root->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    };
    const auto star = [root](const char* path) {
        return root->FindChild(path)->GetComponent<Engine::UISprite>()->spriteName;
    };
    EXPECT_EQ(text("scrollPanel/cell0/countLabel"), "9999+");
    EXPECT_EQ(text("scrollPanel/cell1/countLabel"), "9999");
    // The panel's top edge is at 380 / 2 = 190. The first cell hangs half its height of 80 below
    // it, at 150, and the next one 85 lower, at 65.
    EXPECT_FLOAT_EQ(root->FindChild("scrollPanel/cell1")->LocalPosition().y, 190.f - 40.f - 85.f);
    EXPECT_EQ(star("scrollPanel/cell1/starIcon"), "T_CommonUI_Battle_Star4");
    EXPECT_EQ(star("scrollPanel/cell1/playerIcon"), "T_PlayerIcon_" + std::to_string(few->sex))
        << "the portrait";
    EXPECT_EQ(text("infoLabel"), "[d7bd70]Left:[-][11d311]3[-]");

    // Player 2 is the second cell's. Star4 turns to Star5 by the signal alone, without a new
    // InitView.
    service.model.supportPlayerIds = {2};
    GlobalPVPSignal::supportPlayerChangeSignal.Dispatch(); // what the support list reply raises
    EXPECT_EQ(star("scrollPanel/cell1/starIcon"), "T_CommonUI_Battle_Star5");
    view->UpdateInfoLabel();
    EXPECT_EQ(text("infoLabel"), "[d7bd70]Left:[-][11d311]2[-]");
}

} // namespace
} // namespace Vek::Module::NationWar
