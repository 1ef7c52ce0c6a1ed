// The camp panel and its battle reports, as the shipped templates build them: the own
// camp's pages, the opponent's first page, the touches on a slot by phase and job, and
// the report rows.

#include "GWViewTestKit.h"
#include "guild/war/view/GWCityPanelView.h"
#include "guild/war/view/GWPlayer.h"
#include "guild/war/view/GWReplayPanelView.h"
#include "proto/C_GuildWar_CardUse_0x869.h"
#include "proto/C_GuildWar_Reports_0x85C.h"
#include "proto/S_GuildWar_Reports_0x85C.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

using Engine::GameObject;

// Feeds the camp panel with camps built by hand and reads its four slots, its page buttons, and
// the windows, messages and requests that a touch leads to. SetUp opens one panel per test, and
// cases in a loop call setData on it again, so each camp must fully replace the one before. Camp
// turns a short string of states into position records, which keeps the phase, the job and the
// shown half as the only other inputs. The report test opens its own window and plays the server's
// reply into the service.
class GWCityPanelTest : public GWViewFixture {
protected:
    void SetUp() override {
        GWViewFixture::SetUp();
        JoinGuild(4, 0);
        service.writeInitData();
        panel = Window<GWCityPanelView>("GuildWarCamp");
    }
    // A camp of `positions` positions whose records are alive (a), fallen (f) or empty (-).
    std::shared_ptr<GWCampVO> Camp(int campId, int positions, const std::string& states) {
        // Camps above 16 use the config numbers of the first sixteen: camp 20 reads row 20 - 16 =
        // 4, while the camp itself keeps the id 20.
        row.campId(campId > 16 ? campId - 16 : campId);
        row.campName("camp");
        row.playerNum = {positions};
        auto camp = std::make_shared<GWCampVO>();
        camp->campId = campId;
        // The camps point at the fixture's single row, so building another camp also changes the
        // config seen by the earlier ones.
        camp->config = &row;
        for (int pos = 0; pos < positions; ++pos) {
            auto record = std::make_shared<GWPlayerVO>();
            record->campId = campId;
            record->pos = pos;
            // Positions beyond the end of the string count as empty: "aa" with three positions
            // leaves the third one empty.
            const char state = static_cast<std::size_t>(pos) < states.size() ? states[pos] : '-';
            record->aliveState = state == 'a' ? 1 : 0;
            record->exposeState = state == 'f' || state == 'a' ? 1 : 0;
            // An empty position keeps its record but gets no player. The others are numbered from
            // 100 by position, so the defender of position 5 is member 105.
            if (state != '-')
                record->player =
                    CommonUI::CommonPlayer::ParsePlayerInfo(Member(100 + pos, 0), nullptr, false);
            camp->playerList.push_back(record);
        }
        return camp;
    }
    bool SlotShown(int i) const { return panel->Slot(i)->GetGameObject()->ActiveSelf(); }

    PB::GWConfig row;
    GWCityPanelView* panel = nullptr;
};

TEST_F(GWCityPanelTest, SixOwnPositionsPageInTwoAndTheSecondPageShowsItsTwoSlotsInTurn) {
    ASSERT_TRUE(panel);
    panel->setData(Camp(3, 6, "aaaaaa"));
    const GameObject* self = panel->GetGameObject();
    EXPECT_TRUE(Shown(self, "rightBtn"));
    EXPECT_FALSE(Shown(self, "leftBtn"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->Slot(i)->index(), i);

    panel->onClickRightPage();
    // The first page takes positions 0 to 3, which leaves 6 - 4 = 2 for this one, and the slots go
    // on counting at 4.
    EXPECT_EQ(panel->leng(), 2);
    EXPECT_EQ(panel->Slot(0)->index(), 4);
    EXPECT_EQ(panel->Slot(1)->index(), 5);
    EXPECT_TRUE(Shown(self, "leftBtn"));
    EXPECT_FALSE(Shown(self, "rightBtn"));
    const std::vector<bool> none{false, false, false, false};
    auto shown = [this] { return std::vector<bool>{SlotShown(0), SlotShown(1), SlotShown(2), SlotShown(3)}; };
    // Turning the page hides all four slots first, and then they appear one after another as time
    // passes.
    EXPECT_EQ(shown(), none);
    Seconds(0.27);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    Seconds(0.27);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    // A further second would be long enough for two more slots, so slots 2 and 3 are hidden for
    // good and not just late.
    Seconds(1.0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false})) << "positions 6 and 7 do not exist";
}

TEST_F(GWCityPanelTest, ThreePositionsHideBothPageButtons) {
    ASSERT_TRUE(panel);
    panel->setData(Camp(3, 3, "aa"));
    EXPECT_FALSE(Shown(panel->GetGameObject(), "leftBtn"));
    EXPECT_FALSE(Shown(panel->GetGameObject(), "rightBtn"));
    EXPECT_EQ(LabelText(panel->GetGameObject(), "guard"), Text(GWCityPanelView::kGuardText) + "2/3");
}

TEST_F(GWCityPanelTest, AnOpponentsCampOpensOnItsSecondPageOnceItsFirstFourListedDefendersFell) {
    ASSERT_TRUE(panel);
    service.Model().isOurGuild = false;
    struct Case {
        // Four fallen at the front open the second page, three do not. In "ff-ffa" there are four
        // fallen as well, but the last of them stands on position 4, so the first page stays. In
        // "aaa" the three empty positions are not listed for an opponent, and the fourth slot is
        // hidden.
        const char* states;
        bool firstPage;
        std::vector<bool> slots;
    } const cases[] = {
        {"ffffaa", false, {true, true, false, false}},
        {"fffaaa", true, {true, true, true, true}},
        // The fallen are counted by position: the fourth fallen stands on position 4.
        {"ff-ffa", true, {true, true, true, true}},
        {"aaa", true, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states);
        panel->setData(Camp(20, 6, c.states));
        EXPECT_EQ(panel->isLeft(), c.firstPage);
        // No time passes between setData and this check, so the slots appear at once here, unlike
        // after a page turn.
        EXPECT_EQ((std::vector<bool>{SlotShown(0), SlotShown(1), SlotShown(2), SlotShown(3)}), c.slots);
    }
    // The second page's slots stand for the fifth and sixth listed records.
    panel->setData(Camp(20, 6, "ffffaa"));
    EXPECT_EQ(panel->Slot(0)->index(), 4);
    EXPECT_EQ(panel->Slot(1)->index(), 5);
}

TEST_F(GWCityPanelTest, TouchingAnEmptyOwnPositionDependsOnThePhaseAndTheJob) {
    ASSERT_TRUE(panel);
    GWModel& model = service.Model();
    panel->setData(Camp(3, 2, "a-"));
    // The empty position gives a message in the battle, nothing to a member without a job in the
    // deployment, and the deploy window to one with a job.
    struct Case {
        int state;
        std::uint32_t job;
        int message;
        int menu;
    } const cases[] = {{Battle, 2, GWCityPanelView::kEmptyPositionMessage, 0},
                       {Deploying, 0, 0, 0},
                       {Deploying, 1, 0, GWCityPanelView::kDeployMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state * 10 + static_cast<int>(c.job));
        model.guildState = c.state;
        model.myJob = c.job;
        messages.clear();
        windows.clear();
        panel->onClickPlayer(panel->Slot(1));
        EXPECT_EQ(messages, c.message ? std::vector<int>{c.message} : std::vector<int>{});
        ASSERT_EQ(windows.size(), c.menu ? 1u : 0u);
        // Rows without a menu stop here, because there is no recorded window to take arguments
        // from.
        if (!c.menu) continue;
        EXPECT_EQ(windows[0].menu, c.menu);
        EXPECT_EQ(windows[0].method, "setCampId");
        // The arguments are the camp id and then the position. any_cast throws unless the stored
        // type is exactly int.
        EXPECT_EQ(std::any_cast<int>(windows[0].args[0]), 3);
        EXPECT_EQ(std::any_cast<int>(windows[0].args[1]), 1);
    }
    // A slot with a defender opens the defender window with the slot and its platform.
    windows.clear();
    panel->onClickPlayer(panel->Slot(0));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].menu, GWCityPanelView::kPlayerMenu);
    EXPECT_EQ(std::any_cast<GWPlayer*>(windows[0].args[0]), panel->Slot(0));
    EXPECT_TRUE(Shown(panel->Slot(0)->GetGameObject(), "selectionCircle"));
    EXPECT_FALSE(Shown(panel->Slot(1)->GetGameObject(), "selectionCircle"));
}

TEST_F(GWCityPanelTest, AHiddenDefenderOnADarkEnemyPositionIsScoutedWhileAnEagleEyeIsHeld) {
    ASSERT_TRUE(panel);
    GWModel& model = service.Model();
    model.isOurGuild = false;
    row.hideNum = {"1"};
    auto camp = Camp(20, 2, "aa");
    // Camp marks living defenders as exposed, so the mark is removed afterwards, and before
    // setData hands the camp to the panel.
    camp->playerList[1]->exposeState = 0;
    panel->setData(camp);
    model.eyeBuffNum = 1;
    panel->onClickPlayer(panel->Slot(1));
    EXPECT_EQ(confirms, std::vector<int>{GWCityPanelView::kScoutConfirm});
    EXPECT_EQ(Requests<PB::C_GuildWar_CardUse_0x869>(0x869).size(), 1u);
    EXPECT_TRUE(windows.empty());
    // With no eye left, the same touch on the same hidden defender opens the ordinary window and
    // asks nothing.
    model.eyeBuffNum = 0;
    panel->onClickPlayer(panel->Slot(1));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].menu, GWCityPanelView::kPlayerMenu);
}

TEST_F(GWCityPanelTest, ReportRowsTellTheWinnerTheDefenderAndOfferAReplayOnlyWithAnId) {
    auto* reports = Window<GWReplayPanelView>("GuildWarReplay");
    ASSERT_TRUE(reports);
    auto camp = Camp(20, 6, "aaaaaa");
    reports->setData(camp);
    const auto sent = Requests<PB::C_GuildWar_Reports_0x85C>(0x85C);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].campId, 20u);
    // No report is held yet, so the first request starts from 0.
    EXPECT_EQ(sent[0].lastReplay, 0u);

    PB::S_GuildWar_Reports_0x85C reply;
    reply.campId = 20;
    PB::CommonPlayerInfo lost = Member(10, 0);
    // Clears the twelve bits from bit 20 up, where the result and the position are stored, so this
    // row reads as lost at position 0.
    lost.info &= ~(std::uint64_t{0xFFF} << 20);
    reply.reports.push_back(std::move(lost));
    PB::CommonPlayerInfo won = Member(9, 0);
    // Sets the result to 1 at bit 20 and the position to 5 at bit 22, which the second row returns
    // as isWin and pos.
    won.info |= (std::uint64_t{1} << 20) | (std::uint64_t{5} << 22);
    // This is the replay id. It gives the second row its play button, and the next request names
    // it as the last report held. The first row has none and offers no replay.
    won.params2(77);
    reply.reports.push_back(std::move(won));
    service.onGuildWarReports(reply);

    GWRepalyList* list = reports->replayList();
    ASSERT_EQ(list->cells.size(), 2u);
    const GWReplayCell* first = list->cells[0];
    EXPECT_FALSE(first->isWin());
    EXPECT_EQ(first->pos(), 0);
    EXPECT_TRUE(Shown(first->GetGameObject(), "flagLose"));
    EXPECT_FALSE(Shown(first->GetGameObject(), "playButton"));
    const GWReplayCell* second = list->cells[1];
    EXPECT_TRUE(second->isWin());
    EXPECT_EQ(second->pos(), 5);
    EXPECT_TRUE(Shown(second->GetGameObject(), "flagWin"));
    EXPECT_TRUE(Shown(second->GetGameObject(), "playButton"));
    EXPECT_NE(LabelText(second->GetGameObject(), "battleDesc").find(".m105"), std::string::npos)
        << "the defender of position 5";

    // Reopening asks for the reports after the last one held.
    Written();
    auto* again = Window<GWReplayPanelView>("GuildWarReplay");
    again->setData(camp);
    const auto resent = Requests<PB::C_GuildWar_Reports_0x85C>(0x85C);
    // The list now holds both requests: the first asked from 0, the second asks from 77.
    ASSERT_EQ(resent.size(), 2u);
    EXPECT_EQ(resent[1].lastReplay, 77u);
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
