// The guild clash's windows as their shipped templates build them: the entry's routing
// by phase, the main bar's panels and count-downs, the boss scene's cycle, figures and
// attack, the ranking's rows and own line, and the boss reward rows.

#include "GuildPldTestKit.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "guild/clash/view/GPRewardView.h"
#include "guild/clash/view/GuildPldBossAnm.h"
#include "guild/clash/view/GuildPldBossView.h"
#include "guild/clash/view/GuildPldEntryView.h"
#include "guild/clash/view/GuildPldMainUI.h"
#include "guild/clash/view/GuildPldRankItem.h"
#include "guild/clash/view/GuildPldRankView.h"
#include "proto/C_GuildClash_Rank_0x4D5.h"
#include "proto/S_GuildClash_BossAttack_0x4D3.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"
#include "widgets/icons/UIAvatar.h"

namespace Vek::Module::GuildPlunder::Testing {
namespace {

// The figure clip the boss was last asked to show.
std::string BossClip(const GuildPldBossAnm& scene) {
    // Gives an empty string when the object or its avatar is missing. Otherwise the id has the
    // form UIAvatar_ plus the action, such as UIAvatar_zuocistandidle.
    const Engine::GameObject* boss = scene.GetGameObject()->FindChild("bossAvatar");
    const auto* avatar = boss ? boss->GetComponent<CommonUI::MasterUIAvatar>() : nullptr;
    return avatar ? avatar->CachedAssetId() : "";
}

class GuildPldViewsTest : public GuildPldViewFixture {
protected:
    // Status and attacks are written before the window is built, and one frame then runs, so the
    // window's first update already works on them. Timings in the tests below count from about
    // this frame.
    GuildPldBossView* Boss(int status, float attacksLeft) {
        service.model().status = status;
        service.bossModel().laveBossCount = attacksLeft;
        GuildPldBossView* boss = Window<GuildPldBossView>("GuildPldBoss");
        Seconds(1.0 / 60.0);
        return boss;
    }
    // The floating numbers in flight (each floats 0.6 s; the template stays hidden).
    static int Floating(const Engine::GameObject* boss) {
        int shown = 0;
        for (const Engine::GameObject* child : boss->FindChild("anm/hud")->Children())
            shown += child->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

// Walks the entry through the phases with a new window for each. Statuses -1 and 9 lie outside the
// known range and must neither send nor show a message, while 0 answers with message 23 alone.
TEST_F(GuildPldViewsTest, TheEntryLeadsIntoTheRunningPhaseAndDoesNothingForUnknownOnes) {
    struct Case {
        int status;
        int opcode;  // the request sent, 0 for none
        int message; // the system message, 0 for none
        // The marks belong to phases already past: btn0 shows from status 2 and btn1 from status
        // 4, and both remain at 9.
        bool mark0, mark1;
    } const cases[] = {{-1, 0, 0, false, false},   {0, 0, 23, false, false},   {1, 0x4D1, 0, false, false},
                       {2, 0x4D8, 0, true, false}, {3, 0x4D8, 0, true, false}, {4, 0x4E0, 0, true, true},
                       {8, 0x4E0, 0, true, true},  {9, 0, 0, true, true}};
    for (const Case& c : cases) {
        service.model().status = c.status;
        GuildPldEntryView* entry = Window<GuildPldEntryView>("GuildPldEntry");
        ASSERT_NE(entry, nullptr);
        Seconds(1.0 / 60.0);
        // Cleared after the first frame, so whatever is recorded from here on comes from the click
        // and not from opening the window.
        sender.frames.clear();
        messages.clear();
        entry->OnClickEnter();
        // Finishes the request before the next case, because neighbouring cases send the same
        // opcode again: 2 and 3 both send 0x4D8. Where nothing was sent this has no effect.
        Written();
        EXPECT_EQ(sender.frames.empty() ? 0 : sender.frames.back().opcode, c.opcode) << c.status;
        EXPECT_EQ(messages.empty() ? 0 : messages.back(), c.message) << c.status;
        Engine::GameObject* self = entry->GetGameObject();
        EXPECT_EQ(Shown(self, "btns/btn0"), c.mark0) << c.status;
        EXPECT_EQ(Shown(self, "btns/btn1"), c.mark1) << c.status;
        EXPECT_FALSE(Shown(self, "btns/btn2"));
        // The previous round ended with isOver true, so from the second case on this also shows
        // that opening the entry resets it.
        EXPECT_FALSE(service.model().isOver);
        // Labels count from 0, so label1 holds the second text of constant 901.
        EXPECT_EQ(LabelText(self, "timeLabels/label1"), "Deployment: Tuesday all day");
        Engine::Object::DestroyImmediate(self);
        // Destroying the window is what sets the flag; no close button is pressed here.
        EXPECT_TRUE(service.model().isOver);
    }
    EXPECT_EQ(service.readyModel().MaxDeployNum, 2);
    EXPECT_EQ(service.readyModel().selfPlayerId, kOwn);
    // The cart request asks for the map to open on its reply.
    EXPECT_TRUE(service.isOpenCartPanel);
}

TEST_F(GuildPldViewsTest, EachPhaseTimeWrapsInItsOwnColumnWithoutRunningIntoTheNext) {
    GuildPldEntryView* entry = Window<GuildPldEntryView>("GuildPldEntry");
    ASSERT_NE(entry, nullptr);
    Seconds(1.0 / 60.0);
    // Takes the label's position as its centre and spreads the printed width to both sides: a
    // label at x = 0 printing 180 wide spans -90 to 90. The labels share one parent, so their
    // local positions can be compared.
    const auto edges = [entry](int k) {
        const Engine::GameObject* label =
            entry->GetGameObject()->FindChild("timeLabels/label" + std::to_string(k));
        const auto* text = label->GetComponent<Engine::UILabel>();
        const float half = text->printedSize().x / 2.f, x = label->LocalPosition().x;
        return std::pair{x - half, x + half};
    };
    // Compares label 0 with 1 and 1 with 2. The test is strict, so columns that merely touch fail
    // as well.
    for (int k = 0; k + 1 < 3; ++k) EXPECT_LT(edges(k).second, edges(k + 1).first) << k;
}

TEST_F(GuildPldViewsTest, TheMainBarDressesEachPanelAndCountsDownWithinItsPhase) {
    service.model().status = 1;
    // Ninety seconds on the phase clock, set before the bar is built; the expiry check at the end
    // of this test depends on it.
    service.model().StageTime(90);
    service.bossModel().selfPercent = 12.34f;
    service.bossModel().guildPercent = 50.f;
    GuildPldMainUI* bar = Window<GuildPldMainUI>("GuildPldMainUI");
    ASSERT_NE(bar, nullptr);
    Seconds(1.0 / 60.0);
    Engine::GameObject* self = bar->GetGameObject();
    struct Case {
        int panel, status;
        int height;
        const char* banner;
        float timeBgY;
        int caption;
        // The count-down runs only when the status belongs to the panel: panel 1 counts at status
        // 1 but not at 2, and panel 3 at 6 but not at 3. The cart box follows the panel alone, so
        // it shows in both rows for panel 3.
        bool counting, cartBox;
    } const cases[] = {{2, 2, 114, "T_GuildPld3", -75.f, 811, true, false},
                       {1, 1, 142, "T_GuildPld1", -101.f, 810, true, false},
                       {1, 2, 142, "T_GuildPld1", -101.f, 810, false, false},
                       {3, 6, 142, "T_GuildPld2", -101.f, 812, true, true},
                       {3, 3, 142, "T_GuildPld2", -101.f, 812, false, true}};
    for (const Case& c : cases) {
        // The status is changed first, since ChangeStatus gets only the panel and has to take the
        // phase from the model.
        service.model().status = c.status;
        bar->ChangeStatus(c.panel);
        EXPECT_EQ(self->FindChild("Info/stageBg")->GetComponent<Engine::UIWidget>()->height(), c.height)
            << c.panel;
        EXPECT_EQ(self->FindChild("Info/stageName")->GetComponent<Engine::UISprite>()->spriteName, c.banner);
        EXPECT_FLOAT_EQ(self->FindChild("Info/timeBg")->LocalPosition().y, c.timeBgY);
        EXPECT_EQ(LabelText(self, "Info/timeBg/timeConst"), Text(c.caption));
        EXPECT_EQ(bar->UITime() > 0, c.counting) << c.panel << "/" << c.status;
        EXPECT_EQ(Shown(self, "Info/CartBatch"), c.cartBox);
    }
    service.model().status = 1;
    bar->ChangeStatus(1);
    // Percentages keep the decimals they need: 12.34 prints in full, while 50 prints without any.
    EXPECT_EQ(LabelText(self, "Info/label1"), Text(808) + "12.34%");
    EXPECT_EQ(LabelText(self, "Info/label2"), Text(809) + "50%");
    service.model().status = 6;
    service.cartModel().laveRobbedCount = 4;
    bar->ChangeStatus(3);
    EXPECT_EQ(LabelText(self, "Info/label1"), Text(804) + "3/5");
    EXPECT_EQ(LabelText(self, "Info/label2"), Text(806) + "4");
    // The limit appears as the second number of 2/2. This panel has no second line, so label2 must
    // be emptied of the text the cart panel left there.
    service.readyModel().MaxDeployNum = 2;
    service.model().status = 2;
    bar->ChangeStatus(2);
    EXPECT_EQ(LabelText(self, "Info/label1"), Text(807) + "2/2");
    EXPECT_EQ(LabelText(self, "Info/label2"), "");
    // An expired count-down shows its text, never a negative time.
    Seconds(120);
    // Some 120 seconds have passed against the 90 given, so the raw difference would be about -30;
    // the bar must hold it at 0.
    EXPECT_EQ(bar->UITime(), 0);
    EXPECT_EQ(LabelText(self, "Info/timeBg/timevalue"), Text(813));
    Engine::Object::DestroyImmediate(self);
}

TEST_F(GuildPldViewsTest, ClearingTheCoolDownAsksOnlyWithEnoughGold) {
    GuildPldMainUI* bar = Window<GuildPldMainUI>("GuildPldMainUI");
    ASSERT_NE(bar, nullptr);
    // One short of the price of 50: message 1 appears and no question is asked.
    user->Account.gold = 49;
    bar->OnClearBtn();
    EXPECT_EQ(messages, (std::vector<int>{1}));
    EXPECT_TRUE(confirms.empty());
    // Exactly the price is enough. The fixture's confirm says yes at once, so the question and the
    // 0x4E3 request both follow from this one click.
    user->Account.gold = 50;
    bar->OnClearBtn();
    Written();
    EXPECT_EQ(confirms, (std::vector<int>{325}));
    EXPECT_EQ(SentCount(0x4E3), 1u);
    Engine::Object::DestroyImmediate(bar->GetGameObject());
}

TEST_F(GuildPldViewsTest, TheAttackButtonOpensOnlyWithAttacksLeftInTheBossPhase) {
    // Each closed row breaks one condition alone: no attacks left in the boss phase, then attacks
    // left in another phase.
    struct Case {
        int status;
        float attacksLeft;
        bool open;
    } const cases[] = {{1, 2, true}, {1, 0, false}, {2, 2, false}};
    for (const Case& c : cases) {
        GuildPldBossView* boss = Boss(c.status, c.attacksLeft);
        ASSERT_NE(boss, nullptr);
        Engine::GameObject* self = boss->GetGameObject();
        // The label stands in for the button, so it must show exactly when the collider is off.
        EXPECT_EQ(Shown(self, "robLabel"), !c.open) << c.status;
        EXPECT_EQ(self->FindChild("attackBtn")->GetComponent<Engine::UICollider>()->Enabled(), c.open);
        Engine::Object::DestroyImmediate(self);
    }
}

TEST_F(GuildPldViewsTest, OutsideTheBossPhaseTheBossStandsIdleWithoutFiguresOrCountDown) {
    GuildPldBossView* boss = Boss(2, 2);
    ASSERT_NE(boss, nullptr);
    // Longer than the 2.25 seconds after which the own figure would appear in the boss phase, so
    // its absence is not a matter of waiting too little.
    Seconds(3);
    EXPECT_EQ(BossClip(*boss->anm()), "UIAvatar_zuocistandidle");
    EXPECT_TRUE(boss->GetGameObject()->FindChild("anm/avatar_parent")->Children().empty());
    EXPECT_FALSE(Shown(boss->GetGameObject(), "anm/myAvatar"));
    // A step outside the boss phase must not start a cycle, so the remaining time stays at 0.
    counter.Dispatch(1);
    EXPECT_EQ(service.model().lave_time, 0u);
    Engine::Object::DestroyImmediate(boss->GetGameObject());
}

TEST_F(GuildPldViewsTest, TheBossCyclesOnTheStepCounterAndAJumpSkipsItsStep) {
    GuildPldBossView* boss = Boss(1, 2);
    ASSERT_NE(boss, nullptr);
    GuildPldBossAnm* scene = boss->anm();
    // Fixes the choice of the figure that falls to index 1; with a real random source the checks
    // on players below would vary from run to run.
    scene->random = [](int) { return 1; };
    Engine::GameObject* self = boss->GetGameObject();
    // Three figures 0.35 s apart, the own figure 2.25 s after the start.
    Seconds(2.2);
    EXPECT_EQ(scene->players.size(), 3u);
    EXPECT_FALSE(Shown(self, "anm/myAvatar"));
    // Takes the total to 2.3 seconds, just past the own figure's 2.25.
    Seconds(0.1);
    EXPECT_TRUE(Shown(self, "anm/myAvatar"));
    EXPECT_EQ(LabelText(self, "anm/myAvatar/myName"), "Lord");
    // A cycle starts at 9 and is counted down by the deltas dispatched on the counter.
    EXPECT_EQ(service.model().lave_time, 9u);
    // Traced from 9: 8, 7, then a jump over 6 to 5, then a jump over 4 to 3 where the attack
    // starts, then 2, and at last 0, which begins a new cycle. The clip remains the attack through
    // that restart.
    struct Step {
        std::uint32_t delta;
        std::uint32_t laveTime;
        const char* action;
    } const steps[] = {{1, 8, "zuocistandidle"},   {1, 7, "zuocistandidle"},   {2, 5, "zuocistandidle"},
                       {2, 3, "zuocistandattack"}, {1, 2, "zuocistandattack"}, {2, 0, "zuocistandattack"}};
    for (const Step& step : steps) {
        // No frame runs inside this loop, so the remaining time and the boss's clip have to change
        // within Dispatch itself.
        counter.Dispatch(step.delta);
        // Reaching 0 is never visible from outside: the cycle has already wrapped to 9 when
        // Dispatch returns.
        EXPECT_EQ(service.model().lave_time, step.laveTime == 0 ? 9u : step.laveTime);
        EXPECT_EQ(BossClip(*scene), std::string("UIAvatar_") + step.action) << step.laveTime;
    }
    // The jump from 7 to 5 left no numbers floating; at 2 the figure of index 1 fell.
    EXPECT_EQ(Floating(self), 0);
    // The fallen figure is still hidden after the wrap to 9, while its neighbour was left alone.
    EXPECT_FALSE(scene->players[1]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(scene->players[0]->GetGameObject()->ActiveSelf());
    // The next cycle's hurt step launches the six numbers 0.5 s apart from 0.2 s.
    counter.Dispatch(3);
    // The step from 9 by 3 lands on 6, the very step the first cycle jumped over, which is why the
    // hurt clip did not appear there.
    EXPECT_EQ(BossClip(*scene), "UIAvatar_zuocistandhurt");
    // The hidden template and six numbers. They all exist at once and are still inactive, and each
    // is switched on at its own launch time.
    EXPECT_EQ(self->FindChild("anm/hud")->Children().size(), 7u);
    // (wait, numbers in flight after it): launched at 0.2, 0.7, ..., 2.7.
    const std::pair<double, int> launches[] = {{0.1, 0}, {0.15, 1}, {0.5, 2}, {0.25, 1}, {1.75, 2}};
    // The waits add up to 0.1, 0.25, 0.75, 1.0 and 2.75 seconds. At 0.75 the first number,
    // launched at 0.2 and gone at 0.8, overlaps the second from 0.7. At 1.0 only the second is
    // left, and at 2.75 those from 2.2 and 2.7 are both in flight.
    for (const auto& [wait, count] : launches) {
        Seconds(wait);
        EXPECT_EQ(Floating(self), count) << wait;
    }
    Engine::Object::DestroyImmediate(self);
}

TEST_F(GuildPldViewsTest, AttackingRunsTheOwnFigureThenSendsTheAttackAndARefusalBringsItBack) {
    GuildPldBossView* boss = Boss(1, 2);
    ASSERT_NE(boss, nullptr);
    const Engine::GameObject* own = boss->GetGameObject()->FindChild("anm/myAvatar");
    // Waits past 2.25 seconds so that the own figure is on stage before it is told to run.
    Seconds(2.5);
    boss->OnClickAttack();
    EXPECT_FALSE(service.bossModel().isCanAttack);
    EXPECT_EQ(boss->anm()->myAnm.state, "run");
    boss->OnClickAttack(); // ignored while the attack is under way
    boss->OnClickHide();   // so is the close button
    EXPECT_TRUE(closed.empty());
    // The request is tied to the end of the run, not to the click: nothing is sent after 1.0
    // second, and exactly one frame has gone out by 1.6, although the button was pressed twice.
    Seconds(1.0);
    EXPECT_EQ(SentCount(0x4D3), 0u);
    Seconds(0.6);
    EXPECT_EQ(SentCount(0x4D3), 1u);
    // The figure has run from its resting x of 56 to 353 and waits there for the reply.
    EXPECT_FLOAT_EQ(own->LocalPosition().x, 353.f);
    Written();
    // Result 2 stands for a refusal here: it brings message 23 and puts the figure back at its
    // resting place, idle, so that another attack can be seen from the start.
    PB::S_GuildClash_BossAttack_0x4D3 refused;
    refused.result = 2;
    service.OnBossAttack(refused);
    EXPECT_EQ(messages, (std::vector<int>{23}));
    EXPECT_FLOAT_EQ(own->LocalPosition().x, 56.f);
    EXPECT_EQ(boss->anm()->myAnm.state, "idle");
    // The deployment beginning asks to leave; its answer closes the window and the bar.
    service.model().status = 2;
    // The signal carries no value, so listeners read the phase from the model, which is why the
    // status is written before the dispatch.
    GuildPldSignal::statusSignal.Dispatch();
    EXPECT_EQ(messages.back(), 1232);
    // An assertion and not an expectation, because the next line indexes the list and must not run
    // on an empty one.
    ASSERT_EQ(notices.size(), 1u);
    notices[0]();
    EXPECT_EQ(closed, (std::vector<int>{GuildPldWindows::kMainUI}));
    // The two buttons take different paths: the ranking is first asked for with a request, while
    // the rewards open their window directly.
    boss->OnClickRank();
    boss->OnClickReward();
    EXPECT_EQ((Requests<PB::C_GuildClash_Rank_0x4D5>(0x4D5)).size(), 1u);
    EXPECT_EQ(OpenedMenus().back(), GuildPldWindows::kReward);
    Engine::Object::DestroyImmediate(boss->GetGameObject());
}

TEST_F(GuildPldViewsTest, RankRowsShowTheirFigureAndPlaceBadges) {
    // Uses the list's own template row and feeds it records by hand, so badges and labels are
    // tested without filling the ranking.
    GuildPldRankItem* row = Window<GuildPldRankView>("GuildPldRank")
                                ->GetGameObject()
                                ->FindChild("list/item")
                                ->GetComponent<GuildPldRankItem>();
    ASSERT_NE(row, nullptr);
    auto atlas = std::make_shared<Engine::UIAtlas>();
    // Digit 1 is made narrower, 12 against 20, so that the expected positions depend on each
    // digit's width and not on a fixed step.
    for (int digit = 0; digit < 10; ++digit)
        atlas->AddSprite({"T_TrialRank_Number" + std::to_string(digit), 0, 0, digit == 1 ? 12 : 20, 30});
    row->atlas = atlas;
    const auto member = CommonUI::CommonPlayer::ParsePlayerInfo(Player(501), nullptr, false);
    struct Case {
        int rank;
        // For rank 10 the 0, 20 wide at -194, spans -204 to -184, and the 1, 12 wide at -210,
        // spans -216 to -204. The digits touch, and the pair is centred on -200, where the single
        // badge of rank 3 also stands.
        std::vector<std::string> sprites; // as made, lowest digit first
        std::vector<float> xs;
        const char* background;
    } const cases[] = {
        {3, {"T_TrialRank_Rank3"}, {-200.f}, "T_TrialRank_Item3"},
        {10, {"T_TrialRank_Number0", "T_TrialRank_Number1"}, {-194.f, -210.f}, "T_TrialRank_Item"},
        {12, {"T_TrialRank_Number2", "T_TrialRank_Number1"}, {-194.f, -210.f}, "T_TrialRank_Item"}};
    for (const Case& c : cases) {
        row->source(GPRankVO{member, 1234, 0, c.rank});
        // Stops the test on a wrong count, since the loop below indexes the row's list by the
        // expected sprites. The count also shows that sprites from the previous rank were dropped.
        ASSERT_EQ(row->list.size(), c.sprites.size()) << c.rank;
        for (std::size_t k = 0; k < c.sprites.size(); ++k) {
            EXPECT_EQ(row->list[k]->Name(), c.sprites[k]) << c.rank;
            EXPECT_FLOAT_EQ(row->list[k]->LocalPosition().x, c.xs[k]) << c.rank;
        }
        EXPECT_EQ(row->GetGameObject()->FindChild("background")->GetComponent<Engine::UISprite>()->spriteName,
                  c.background);
    }
    // With a third field of 0 the value is in hundredths of a percent, so 1234 reads 12.34%.
    EXPECT_EQ(LabelText(row->GetGameObject(), "valueLabel"), Text(819) + "12.34%");
    // The same record again keeps its badge.
    Engine::GameObject* badge = row->list.front();
    // Equal to the last case of the loop. Comparing the object's address, not its name, shows that
    // the badge was kept and not rebuilt.
    row->source(GPRankVO{member, 1234, 0, 12});
    EXPECT_EQ(row->list.front(), badge);
    // With a third field of 1 the value is shown as it is, under another caption.
    row->source(GPRankVO{member, 77, 1, 12});
    EXPECT_EQ(LabelText(row->GetGameObject(), "valueLabel"), Text(821) + "77");
}

TEST_F(GuildPldViewsTest, TheRankingNumbersItsRecordsAndShowsTheOwnLineApart) {
    JoinGuild();
    service.model().status = 1;
    // The guild goes in before the records, because ParseRank is given bare ids and the rows need
    // the members behind them.
    service.model().RefreshGuild(guild.selfGuild.get(), 0);
    for (const auto& [id, value] : std::vector<std::pair<std::uint32_t, int>>{{501, 1234}, {kOwn, 600}})
        service.model().ParseRank(id, value, 0);
    GuildPldRankView* ranking = Window<GuildPldRankView>("GuildPldRank");
    ASSERT_NE(ranking, nullptr);
    ranking->Show();
    Seconds(2.0 / 60.0);
    const Engine::GameObject* self = ranking->GetGameObject();
    // The own record of 600 comes after the 1234 of member 501, so the own place is 2.
    EXPECT_EQ(LabelText(self, "selfRankValue"), "2");
    EXPECT_EQ(LabelText(self, "selfHurtConst"), Text(823));
    // 600 hundredths make 6%, printed without decimals.
    EXPECT_EQ(LabelText(self, "selfHurtValue"), "6%");
    EXPECT_EQ(LabelText(self, "list/grid/Row0/item/valueLabel"), Text(819) + "12.34%");
    // The top place's badge is cut from the template's rank atlas.
    const auto* badge = self->GetComponentAt<Engine::UISprite>("list/grid/Row0/item/T_TrialRank_Rank1");
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->atlas, nullptr);
    EXPECT_EQ(badge->atlas->name, "NationWarRankAtlas");
    const auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("list/grid/Row1/item/playerIcon");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->player(), nullptr);
    EXPECT_EQ(icon->player()->playerId, kOwn);
    // Rows are 90 apart and run downwards, so each further row has a smaller y.
    EXPECT_FLOAT_EQ(self->FindChild("list/grid/Row1")->LocalPosition().y,
                    self->FindChild("list/grid/Row0")->LocalPosition().y - 90.f);
    // Showing an emptied ranking in the same window must hide the rows filled before and replace
    // the own place with a text.
    service.model().rankVOs.clear();
    ranking->Show();
    Seconds(2.0 / 60.0);
    EXPECT_EQ(LabelText(self, "selfRankValue"), Text(822));
    EXPECT_FALSE(Shown(self, "list/grid/Row0"));
}

TEST_F(GuildPldViewsTest, ALongRankingFillsOnlyAFewRowsThatRefillAsItScrolls) {
    JoinGuild();
    service.model().status = 1;
    service.model().RefreshGuild(guild.selfGuild.get(), 0);
    auto& records = service.model().rankVOs;
    const auto member = CommonUI::CommonPlayer::ParsePlayerInfo(Player(501), nullptr, false);
    // Record k has the value 1000 - k, so a label's number tells which record its row shows: 1000
    // is the first and 961 the last.
    for (int k = 0; k < 40; ++k) records.push_back(GPRankVO{member, 1000 - k, 1, 0});
    GuildPldRankView* ranking = Window<GuildPldRankView>("GuildPldRank");
    ASSERT_NE(ranking, nullptr);
    ranking->Show();
    Seconds(2.0 / 60.0);
    auto* list = ranking->GetGameObject()->GetComponentAt<GuildPldRankList>("list");
    ASSERT_NE(list, nullptr);
    EXPECT_LT(list->cells.size(), 10u) << "a ring, not a row per record";
    const Engine::GameObject* grid = ranking->GetGameObject()->FindChild("list/grid");
    EXPECT_EQ(LabelText(grid, "Row0/item/valueLabel"), Text(821) + "1000");
    // Rows are named by the record they show. Record 20 is far below the visible part, so no
    // object bears its name yet.
    EXPECT_EQ(grid->FindChild("Row20"), nullptr);
    auto* scroll = ranking->GetGameObject()->GetComponentAt<Engine::UIScrollView>("list");
    ASSERT_NE(scroll, nullptr);
    // Moves the content up by 1800, which is 20 rows of 90, and so brings record 20 to the top.
    scroll->MoveRelative({0.f, 90.f * 20.f, 0.f});
    Seconds(2.0 / 60.0);
    // 1000 - 20 = 980. The row was found under its new name, so a cell was renamed as well as
    // refilled.
    EXPECT_EQ(LabelText(grid, "Row20/item/valueLabel"), Text(821) + "980");
}

TEST_F(GuildPldViewsTest, BossRewardRowsStackDownFromTheTopWithTheirCountsAndConditions) {
    GPRewardView* rewards = Window<GPRewardView>("GuildPldReward");
    ASSERT_NE(rewards, nullptr);
    Seconds(1.0 / 60.0);
    const Engine::GameObject* cells = rewards->GetGameObject()->FindChild("cells");
    // One cell for each of the five reward rows in the bundle; the template adds no extra child
    // here.
    ASSERT_EQ(cells->Children().size(), 5u);
    for (int b = 0; b < 5; ++b) {
        const Engine::GameObject* cell = cells->FindChild("Cell" + std::to_string(b));
        ASSERT_NE(cell, nullptr);
        // The first cell lies at -121 and each one after it 114 lower, so the fifth is at -121 -
        // 456 = -577.
        EXPECT_FLOAT_EQ(cell->LocalPosition().y, -121.f - 114.f * static_cast<float>(b));
        EXPECT_FLOAT_EQ(cell->LocalPosition().x, -6.f);
    }
    EXPECT_FLOAT_EQ(cells->FindChild("Cell4")->LocalPosition().y, -577.f);
    // A colour code in brackets starts a colour and [-] ends it, so the count and the word after
    // it are coloured separately.
    EXPECT_EQ(LabelText(cells, "Cell0/rewardLabel"), "[d7bd70]1500[-][e88d21]" + Text(820) + "[-]");
    EXPECT_EQ(LabelText(cells, "Cell4/rewardLabel"),
              "[d7bd70]200" + Text(308) + "[-][e88d21]" + Text(820) + "[-]");
    // Cells count from 0 and reward ids from 1, so Cell2 shows the row with id 3 and its text
    // tier3.
    EXPECT_EQ(LabelText(cells, "Cell2/hurtLabel"), "[d7bd70]" + Text(819) + "[-][e88d21]tier3[-]");
}

} // namespace
} // namespace Vek::Module::GuildPlunder::Testing
