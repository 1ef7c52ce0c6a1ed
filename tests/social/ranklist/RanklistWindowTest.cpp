// The leaderboard window as the content ships it, over the model and the real packet
// manager: rank sprites, the column's slots and visible rows, the own row's rules, the
// slide-in, and the court entry that unfolds and folds its sub-lists.

#include "engine/bundle/Asset.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "guild/model/GuildModel.h"
#include "player/account/UserData.h"
#include "proto/C_Leadboard_Req_0x600.h"
#include "proto/S_Guild_Info_0x481.h"
#include "proto/S_Guild_OtherInfo_0x48F.h"
#include "proto/S_Leadboard_MyRank_0x601.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "social/ranklist/RLFamilyView.h"
#include "social/ranklist/RLLeftList.h"
#include "social/ranklist/RLPullDown.h"
#include "social/ranklist/RLRankNumControl.h"
#include "social/ranklist/RLReplayList.h"
#include "social/ranklist/RanklistModel.h"
#include "social/ranklist/RanklistRegistration.h"
#include "social/ranklist/RanklistServices.h"
#include "social/ranklist/RanklistSignal.h"
#include "tests/login/LoginTestKit.h"
#include "tests/ui/BuiltWindowStage.h"
#include "tests/ui/ShippedWindows.h"
#include "tests/ui/UiScreen.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/PlayerProgress.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::Ranklist {
namespace {

using Engine::GameObject;
namespace PB = Core::PB;

// Gives the stage fixed answers, so opening a window does not depend on a real player's state. The
// lord level is 30, the game server counts as logged in, and there is no imperial structure data.
struct OpenProgress : UI::IPlayerProgress {
    std::int32_t LordLevel() const override { return 30; }
    std::int32_t GuildLevel() const override { return -1; }
    bool CheckDungeonLevelPass(std::int32_t) const override { return false; }
    std::uint32_t ImperialCityMask() const override { return 0; }
    std::optional<UI::ImperialStructureRow> ImperialStructure(std::int32_t) const override {
        return std::nullopt;
    }
    bool HasImperialStructureTable() const override { return false; }
    bool IsGameServerLogined() const override { return true; }
};

TEST(RLRankNumControlTest, MedalsUpToThreeAndDigitsFromFour) {
    struct Case {
        int rank;
        std::vector<std::string> names;
        std::vector<float> xs;
        float scale;
    };
    // Rank 2 is one medal sprite, while 4 and above are spelled digit by digit. Two digits stand
    // at -12 and 23, three at -25, 0 and 25, and only the three-digit number is shrunk, to 0.7.
    Engine::Scene scene;
    scene.MakeActive();
    for (const Case& c :
         {Case{2, {"T_TrialRank_Rank2"}, {0}, 1.f}, Case{4, {"T_TrialRank_Number4"}, {0}, 1.f},
          Case{12, {"T_TrialRank_Number1", "T_TrialRank_Number2"}, {-12, 23}, 1.f},
          Case{105,
               {"T_TrialRank_Number1", "T_TrialRank_Number0", "T_TrialRank_Number5"},
               {-25, 0, 25},
               0.7f}}) {
        GameObject* holder = GameObject::Create("rank");
        GameObject* sprite = GameObject::Create(RLRankNumControl::kTemplatePath, holder);
        sprite->AddComponent<Engine::UISprite>();
        sprite->SetActive(false);
        auto* control = holder->AddComponent<RLRankNumControl>();
        // No frame passes between the two calls, so the digits of 99 must leave the holder at
        // once. If they went only at the end of a frame, the loop below would collect them too.
        control->UpDateRankSp(99); // replaced by the next rank
        control->UpDateRankSp(c.rank);
        std::vector<std::string> names;
        std::vector<float> xs;
        for (GameObject* child : holder->Children()) {
            // The template stays among the holder's children and is told apart by its pointer. The
            // remaining children come in reading order, so 105 yields 1, 0, 5.
            if (child == sprite) continue;
            names.push_back(child->GetComponent<Engine::UISprite>()->spriteName);
            xs.push_back(child->LocalPosition().x);
            EXPECT_FLOAT_EQ(child->LocalScale().x, c.scale) << c.rank;
        }
        EXPECT_EQ(names, c.names) << c.rank;
        EXPECT_EQ(xs, c.xs) << c.rank;
        if (c.rank == 2) {
            // The last child is the drawn medal, since the template was there before it.
            EXPECT_EQ(holder->Children().back()->GetComponent<Engine::UISprite>()->width(), 72);
        }
        Engine::Object::DestroyImmediate(holder);
    }
}

TEST(RLRankNumControlTest, TheScriptsDrawAndClearRanks) {
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* holder = GameObject::Create("rank");
    GameObject::Create(RLRankNumControl::kTemplatePath, holder)->AddComponent<Engine::UISprite>();
    holder->AddComponent<RLRankNumControl>();
    Engine::LuaState state;
    BindRanklistHostClasses(state);
    // Gives the script a way to reach the holder, because the bound functions take the game object
    // as their first argument.
    state.Class("Probe").Static("Holder", {}, [holder](Engine::LuaCall& c) { c.Push(holder); });
    state.DoString("RLRankNumControl.UpDateRankSp(Probe.Holder(), 105)");
    // Three digits plus the template make 4 children. Clearing has to spare the template, or the
    // next rank would have nothing to be drawn from.
    EXPECT_EQ(holder->ChildCount(), 4u);
    state.DoString("RLRankNumControl.ClearRankSp(Probe.Holder())");
    EXPECT_EQ(holder->ChildCount(), 1u) << "the template stays";
}

class RanklistWindowTest : public Core::Testing::PacketsFixture,
                           public Vek::Testing::BuiltWindowStage,
                           public ::testing::Test {
protected:
    // The stage opens first with the two menus the tests use, 95 for the leaderboard and 191 for
    // the guild members. Faction 1 decides which court list pins the own row. The global services
    // pointer is set last, once everything it leads to is filled in.
    RanklistWindowTest() {
        OpenStage(
            "95,Leaderboard,0,5,0,95,UI/Ranklist/RnakList,,,,1,0,0,0,0,\n"
            "191,Guild members,0,6,0,191,UI/Ranklist/RankListFamily,,,,1,0,0,0,0,\n",
            progress, RegisterRanklistTemplateComponents);
        user->Account.faction = 1;
        model.packetManager = &pm;
        model.userData = user.get();
        // Here the model opens real menus through the stage, so a reply that asks for a window can
        // be followed into the window itself.
        model.openMenu = [this](int menuId, UI::Parameters parameters) {
            menus->OpenMenu(menuId, parameters);
        };
        model.Initialize();
        services.model = &model;
        services.guildModel = &guild;
        services.userData = user.get();
        services.viewPlayer = [this](std::uint32_t id, int source) { viewed.emplace_back(id, source); };
        RanklistServices::current = &services;
    }
    // The global pointer is cleared before the stage closes. The body of a destructor runs before
    // the members go, so model, guild and user still exist while the windows are taken down.
    ~RanklistWindowTest() override {
        RanklistServices::current = nullptr;
        CloseStage();
    }
    // Gives null when the menu has no window, so tests assert on the result of Open before they
    // reach into its parts.
    GameObject* Window() {
        UI::Window* window = menus->GetWindow(95);
        return window ? window->GetGameObject() : nullptr;
    }
    GameObject* Open() {
        menus->OpenMenu(95);
        Frames(3);
        return Window();
    }
    // Returns the types of all requests sent since the test began, not just the new ones, so
    // expectations grow from {3} to {3, 1} as lists are opened.
    std::vector<std::uint32_t> TypesAsked() {
        AckAll();
        std::vector<std::uint32_t> types;
        for (const auto& request : Sent<PB::C_Leadboard_Req_0x600>()) types.push_back(request->type);
        return types;
    }
    // The own entry is delivered before the ranked list, because it causes no redraw itself and
    // shows only when the list is next drawn. Players get ids from 100 and names from P0, so the
    // player at index i is easy to recognise in a row.
    void Answer(std::uint32_t type, std::uint32_t ver, int players, bool own = true) {
        AckAll();
        if (own) {
            PB::S_Leadboard_MyRank_0x601 mine;
            mine.type = type;
            mine.selfRank = 40;
            mine.selfNum(1234);
            Deliver(std::move(mine));
        }
        PB::S_Leadboard_Rank_0x600 list;
        list.type = type;
        list.ver = ver;
        for (int i = 0; i < players; ++i) {
            PB::CommonPlayerInfo& row = list.cpi.emplace_back();
            row.userId = 100 + static_cast<std::uint32_t>(i);
            row.name("P" + std::to_string(i));
        }
        Deliver(std::move(list));
    }
    GameObject* Slot(int s) { return Window()->FindChild("rightList/scroll/grid/Slot" + std::to_string(s)); }
    // Null can mean that the slot does not exist or that it exists without a row. Tests that care
    // about the difference also check the slot or the grid's child count.
    GameObject* RowAt(int s) {
        GameObject* slot = Slot(s);
        return slot ? slot->FindChild("Row") : nullptr;
    }
    // Counts rows and not slots: a list of 30 players has 31 slots here but only a few rows.
    int Rows() {
        int rows = 0;
        for (GameObject* slot : Window()->FindChild("rightList/scroll/grid")->Children())
            rows += slot->FindChild("Row") ? 1 : 0;
        return rows;
    }
    GameObject* OwnRow() { return Window()->FindChild("rightList/myContainer/MyRow"); }
    RLLeftList* Menu() { return Window()->GetComponentAt<RLLeftList>("leftList"); }

    // The order of the members matters on teardown: the services, which point to the model, the
    // guild and the user, are destroyed before all three.
    OpenProgress progress;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    Guild::GuildModel guild;
    RanklistModel model;
    RanklistServices services;
    std::vector<std::pair<std::uint32_t, int>> viewed;
};

TEST_F(RanklistWindowTest, TheWindowOpensOnThePowerListWithTheOwnRowAboveTheRankedOnes) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(TypesAsked(), std::vector<std::uint32_t>{3});
    EXPECT_EQ(OwnRow(), nullptr) << "no own row before the list's first reply";
    Answer(3, 7, 30);
    ASSERT_TRUE(OwnRow());
    EXPECT_EQ(RowAt(0), nullptr) << "slot 0 is the spacer under the pinned own row";
    ASSERT_TRUE(RowAt(1));
    // Slots are 95 apart, downwards from slot 0, so the first ranked player stands at -95 when
    // slot 0 is the spacer.
    EXPECT_FLOAT_EQ(Slot(1)->LocalPosition().y, -95.f);
    EXPECT_TRUE(RowAt(1)->FindChild("playerRankCell/rankNumControler/T_TrialRank_Rank1"));
    EXPECT_EQ(RowAt(1)->GetComponentAt<Engine::UILabel>("playerRankCell/palyerName")->text(), "P0");
    // 30 players and the spacer make 31 slots. Every slot exists, so the column has its full
    // length, but slot 30 lies out of view and has no row.
    EXPECT_EQ(Window()->FindChild("rightList/scroll/grid")->ChildCount(), 31u);
    EXPECT_GT(Rows(), 0);
    EXPECT_LT(Rows(), 10) << "rows exist only for the visible slots";
    EXPECT_EQ(RowAt(30), nullptr);
    // A click on a ranked row opens that player's panel, as from any list.
    RowAt(1)->FindChild("playerRankCell")->SendMessage("OnClick");
    // Slot 1 holds the first player, whose id is 100. The row reports the click through the
    // services, with 0 as its source.
    EXPECT_EQ(viewed, (std::vector<std::pair<std::uint32_t, int>>{{100, 0}}));
}

TEST_F(RanklistWindowTest, RowsSlideInOnceAndFollowTheScroll) {
    ASSERT_TRUE(Open());
    Answer(3, 7, 30);
    EXPECT_TRUE(RowAt(1)->GetComponent<Engine::TweenPosition>()) << "the first rows slide in";
    auto* clip = Window()->GetComponentAt<Engine::UIPanel>("rightList/scroll");
    // Moves the view down by 20 slots of 95. Slot 1 leaves it and loses its row, while slot 21
    // comes in and gets one without a slide.
    clip->clipOffset({0.f, -95.f * 20});
    EXPECT_EQ(RowAt(1), nullptr);
    ASSERT_TRUE(RowAt(21));
    EXPECT_FALSE(RowAt(21)->GetComponent<Engine::TweenPosition>());
    clip->clipOffset({0.f, 0.f});
    // The row was removed when its slot left the view, so this is a new one. That it has no tween
    // shows that the slide is remembered for the drawing and not by the row.
    ASSERT_TRUE(RowAt(1));
    EXPECT_FALSE(RowAt(1)->GetComponent<Engine::TweenPosition>()) << "a slot slides in only once";
}

// Each drawing fills the column the one before left: the slots follow the new list's length
// and rows, the first rows slide in again, and the spacer under a pinned own row stays empty
// where a ranked player stood.
TEST_F(RanklistWindowTest, ADrawingTakesOverTheColumnOfTheOneBefore) {
    ASSERT_TRUE(Open());
    Answer(3, 7, 30);
    GameObject* grid = Window()->FindChild("rightList/scroll/grid");
    // The view is scrolled down first, so that the shorter list below has to bring it back to the
    // top. With only 13 slots left, nothing would be in view at the old offset.
    Window()->GetComponentAt<Engine::UIPanel>("rightList/scroll")->clipOffset({0.f, -95.f * 20});
    ASSERT_TRUE(RowAt(21));
    const auto name = [this](int slot) {
        return RowAt(slot)->GetComponentAt<Engine::UILabel>("playerRankCell/palyerName")->text();
    };

    Answer(3, 8, 12);
    EXPECT_EQ(grid->ChildCount(), 13u);
    EXPECT_EQ(Slot(21), nullptr);
    EXPECT_EQ(RowAt(0), nullptr);
    ASSERT_TRUE(RowAt(1)) << "the view is back at the top";
    EXPECT_TRUE(RowAt(1)->GetComponent<Engine::TweenPosition>()) << "a new drawing slides in again";
    EXPECT_EQ(name(1), "P0");

    // The column now grows again, from 13 slots to 41. The last one stands at -95 * 40 = -3800, so
    // added slots must continue the same spacing.
    Answer(3, 9, 40);
    EXPECT_EQ(grid->ChildCount(), 41u);
    EXPECT_FLOAT_EQ(Slot(40)->LocalPosition().y, -95.f * 40);
    EXPECT_GT(Rows(), 0);
    EXPECT_LT(Rows(), 10);

    // Another country's court list pins no own row: its first player takes slot 0.
    Answer(0, 5, 8);
    // The signal carries the list to draw. The user is of faction 1, so list 0 is another
    // country's and gets no own row: 8 players fill exactly 8 slots, with no spacer.
    RanklistSignal::RanklistUpdate().Dispatch(model.CheckRanklistPlayerInfo(0));
    EXPECT_EQ(OwnRow(), nullptr);
    EXPECT_EQ(grid->ChildCount(), 8u);
    ASSERT_TRUE(RowAt(0));
    EXPECT_EQ(name(0), "P0");
    // The power list is drawn from the copy the model holds, without a new reply, and gets back
    // its 40 players and the spacer.
    RanklistSignal::RanklistUpdate().Dispatch(model.CheckRanklistPlayerInfo(3));
    EXPECT_TRUE(OwnRow());
    EXPECT_EQ(grid->ChildCount(), 41u);
    EXPECT_EQ(RowAt(0), nullptr) << "slot 0 is the spacer again";
    ASSERT_TRUE(RowAt(1));
    EXPECT_EQ(name(1), "P0");
}

// A placeholder is active only while its slot is in view: wherever the view goes, and after
// the window was closed and shown again, every row made is shown, and the placeholders away
// from the view are neither shown nor hold a row.
TEST_F(RanklistWindowTest, OnlyThePlaceholdersInViewAreActiveAndEveryRowMadeIsShown) {
    ASSERT_TRUE(Open());
    Answer(3, 7, 60);
    GameObject* grid = Window()->FindChild("rightList/scroll/grid");
    auto* clip = Window()->GetComponentAt<Engine::UIPanel>("rightList/scroll");
    // Walks over all slots, so it holds at any scroll position. The upper limit of 10 active slots
    // keeps the cost tied to the view and not to the 60 players.
    const auto check = [&](const char* where) {
        SCOPED_TRACE(where);
        int active = 0;
        for (std::size_t s = 0; s < grid->ChildCount(); ++s) {
            GameObject* slot = grid->Child(s);
            GameObject* row = slot->FindChild("Row");
            active += slot->ActiveSelf() ? 1 : 0;
            SCOPED_TRACE("slot " + std::to_string(s));
            if (row) {
                EXPECT_TRUE(row->ActiveInHierarchy());
            }
            if (!slot->ActiveSelf()) {
                EXPECT_EQ(row, nullptr);
            }
            // Slot 0 is left out because it is the spacer here: it may be active in view and still
            // have no row.
            if (s > 0) {
                EXPECT_EQ(slot->ActiveSelf(), row != nullptr) << "a ranked slot in view shows its row";
            }
        }
        EXPECT_GT(active, 0);
        EXPECT_LT(active, 10);
    };
    check("drawn");
    // The offsets reach the middle, the far end, where slot 60 is the last, then a point near the
    // top and the top itself. Jumps in both directions have to clear the slots left behind.
    for (const float offset : {-95.f * 30, -95.f * 58, -95.f * 3, 0.f}) {
        clip->clipOffset({0.f, offset});
        check(("at " + std::to_string(offset)).c_str());
    }
    // The window is closed while scrolled down, not at the top. After it is shown again, the
    // active slots and the rows must still agree.
    clip->clipOffset({0.f, -95.f * 30});
    menus->CloseMenu(95);
    Frames(2);
    ASSERT_TRUE(Open());
    check("shown again");
}

TEST_F(RanklistWindowTest, TheOwnRowShowsOnTheOwnCountrysCourtListAndTheGuildListOnlyWithAGuild) {
    ASSERT_TRUE(Open());
    struct Case {
        std::uint32_t type;
        bool hasGuild;
        bool shown;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{2, false, false},
                          Case{4, false, true}, Case{6, false, false}, Case{6, true, true}}) {
        // The guild is set here and never taken away again, so the case that needs it has to come
        // last, after type 6 was tried without one.
        if (c.hasGuild) guild.selfGuild = std::make_shared<PB::S_Guild_Info_0x481>();
        const ListPtr list = model.CheckRanklistPlayerInfo(c.type);
        // Without the user data the list would count as not yet answered, and no own row would
        // show for any type. Setting it by hand saves a reply for each case.
        list->userData = user.get(); // answered once
        RanklistSignal::RanklistUpdate().Dispatch(list);
        EXPECT_EQ(OwnRow() != nullptr, c.shown) << c.type << " " << c.hasGuild;
    }
}

TEST_F(RanklistWindowTest, TheCourtEntryUnfoldsByItsSubListsAndFoldsBackWhenAnotherOpens) {
    ASSERT_TRUE(Open());
    RLLeftList& menu = *Menu();
    ASSERT_EQ(menu.listCell().size(), 4u);
    EXPECT_TRUE(menu.listCell()[0]->isOpen);
    // Reads where an entry is heading: the end of its tween if it has one, otherwise its present
    // position. The expectations after a click therefore need no frames to pass.
    const auto target = [&](std::size_t entry) {
        auto* move = menu.listCell()[entry]->GetGameObject()->GetComponent<Engine::TweenPosition>();
        return move ? move->to.y : menu.listCell()[entry]->GetGameObject()->LocalPosition().y;
    };
    // Taken before the click, so that the moves are measured from the layout with all entries
    // folded.
    const float below = target(2), last = target(3), above = target(0);
    menu.listCell()[1]->OnClickCell();
    // The three sub-lists need 180 of room. Only entries under the court entry move down by it,
    // here those at index 2 and 3.
    EXPECT_FLOAT_EQ(target(2), below - 180.f);
    EXPECT_FLOAT_EQ(target(3), last - 180.f);
    EXPECT_FLOAT_EQ(target(0), above) << "the power entry above stays";
    EXPECT_FALSE(menu.listCell()[0]->isOpen);
    RLPullDownPanel& panel = *menu.listCell()[1]->pullDownPanel();
    ASSERT_EQ(panel.tuckList().size(), 3u);
    EXPECT_TRUE(panel.tuckList()[0]->isOpen);
    // The 3 comes from opening the window and the 1 from the court entry, which opens its first
    // sub-list at once.
    EXPECT_EQ(TypesAsked(), (std::vector<std::uint32_t>{3, 1})) << "the Shu list first";
    menu.listCell()[1]->OnClickCell();
    // The second click must neither send the request again nor fold the entry.
    EXPECT_EQ(TypesAsked().size(), 2u) << "an open entry ignores its click";

    Frames(30); // the entries settle
    const float settled = target(2);
    // Opening another entry folds the court one, and this entry lies under it, so it moves back up
    // by the same 180 while it opens.
    menu.listCell()[2]->OnClickCell();
    EXPECT_FLOAT_EQ(target(2), settled + 180.f);
    EXPECT_EQ(TypesAsked().back(), 4u);
    // The sub-list buttons stay until the fold has finished, so the list can be expected to be
    // empty only after these frames.
    Frames(30); // the fold tween ends and the sub-list buttons go
    EXPECT_TRUE(panel.tuckList().empty());
}

PB::CommonPlayerInfo Member(std::uint32_t id, std::uint64_t params1) {
    PB::CommonPlayerInfo member;
    member.userId = id;
    member.name("M" + std::to_string(id));
    // Packs the level, 40, from bit 10 and params1 from bit 20. The shifts bind tighter than the
    // or, so no brackets are needed. With params1 = 0x12 the word is 40960 + 18874368 = 18915328.
    member.info = 40ull << 10 | params1 << 20;
    member.battlePoint = 123456;
    return member;
}

TEST_F(RanklistWindowTest, BothGuildWindowsShowTheSameRowsAndOnlyTheVisibleOnesExist) {
    // Returns the number of slots together with the texts of the rows that exist. Comparing two
    // results therefore checks the length of the list, which rows are in view and what they say.
    const auto rows = [this] {
        std::vector<std::vector<std::string>> texts;
        GameObject* window = menus->GetWindow(191)->GetGameObject();
        for (GameObject* slot : window->FindChild("list/grid")->Children()) {
            GameObject* row = slot->FindChild("Row");
            if (!row) continue;
            texts.emplace_back();
            for (const char* part : {"familyNameLabel", "joblabel", "levelLabel", "powerLabel"})
                texts.back().push_back(row->GetComponentAt<Engine::UILabel>(part)->text());
        }
        return std::make_pair(window->FindChild("list/grid")->ChildCount(), texts);
    };
    // Another guild's thirty members, as the server sends them, over the leaderboard.
    ASSERT_TRUE(Open());
    PB::S_Guild_OtherInfo_0x48F other;
    other.id = 9;
    // Only the first member gets params1 0x12, so its job label can be told from the others, which
    // have 0.
    for (std::uint32_t id = 1; id <= 30; ++id) other.players.push_back(Member(id, id == 1 ? 0x12 : 0));
    // The reply alone opens the member window through the model, while the leaderboard is already
    // open under it.
    Deliver(std::move(other));
    Frames(3);
    ASSERT_TRUE(menus->GetWindow(191));
    const auto fromServer = rows();
    EXPECT_EQ(fromServer.first, 30u);
    ASSERT_FALSE(fromServer.second.empty());
    EXPECT_LT(fromServer.second.size(), 10u);
    const Utils::Localized& texts = Utils::Localized::Instance();
    // The first row must give back what was packed into the member: level 40 from the info word
    // and the battle points as plain digits. The job text stands between a colour tag and its
    // closing [-].
    EXPECT_EQ(
        fromServer.second[0],
        (std::vector<std::string>{
            "M1", "[" + std::string(Utils::ColorPalette::QualityText(4)) + "]" + texts.Replace(326) + "[-]",
            "40", "123456"}));

    // The own guild's members as the guild record holds them.
    auto own = std::make_shared<RLGuildInfo>();
    // The own guild fills playInfos with the protocol records, where the reply from the server
    // leads to plays. The members are built from the same values, so any difference in the rows
    // would come from the window's handling of the two sources.
    for (std::uint32_t id = 1; id <= 30; ++id)
        own->playInfos.push_back(std::make_shared<PB::CommonPlayerInfo>(Member(id, id == 1 ? 0x12 : 0)));
    // The window is hidden and given 30 frames before it opens again, so the second reading is of
    // rows made for the new parameters.
    menus->GetWindow(191)->Hide();
    Frames(30);
    // The guild info is wrapped as the first of a list of parameters, in the same shape the model
    // uses when it opens this menu.
    menus->OpenMenu(191, std::make_shared<std::vector<std::any>>(std::vector<std::any>{own}));
    Frames(3);
    EXPECT_EQ(rows(), fromServer);
}

} // namespace
} // namespace Vek::Module::Ranklist
