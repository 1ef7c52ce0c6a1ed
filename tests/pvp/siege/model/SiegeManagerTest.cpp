// The siege service against its server messages and signals: result codes, the enter
// state word, invitations, reports, the rob and its battle, and the resynchronisation.

#include "SiegeTestKit.h"

#include "battle/core/record/BattleVO.h"
#include "core/CallMB.h"
#include "core/CallUtil.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "proto/C_Siege_CheckInviate_0x932.h"
#include "proto/C_Siege_Enter_0x920.h"
#include "proto/C_Siege_Occupy_0x925.h"
#include "proto/C_Siege_Rob_0x921.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/S_Siege_ChangeInform_0x928.h"
#include "proto/S_Siege_CheckInviateRes_0x932.h"
#include "proto/S_Siege_CheckRes_0x931.h"
#include "proto/S_Siege_CollectRes_0x935.h"
#include "proto/S_Siege_EnterRes_0x920.h"
#include "proto/S_Siege_InviteRes_0x923.h"
#include "proto/S_Siege_NewReport_0x929.h"
#include "proto/S_Siege_OccupyRes_0x925.h"
#include "proto/S_Siege_OfflineInviate_0x926.h"
#include "proto/S_Siege_Reports_0x930.h"
#include "proto/S_Siege_SearchRes_0x922.h"
#include "proto/S_Siege_robRes_0x921.h"
#include "pvp/siege/model/SiegeSignal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vek::Module::NationWar::Testing {
namespace {

using SiegeManagerTest = SiegeFixture;

// Counts every siege signal raised while it lives.
struct SignalCounts {
    int enter = 0, search = 0, occupy = 0, guild = 0, invite = 0, inviteRed = 0, replay = 0, collect = 0;
    std::vector<std::pair<int, int>> robs;
    std::vector<int> notices;
    std::vector<Engine::Subscription> subscriptions;
    SignalCounts() {
        // The listener keeps a reference to the member that was passed in, not to the lambda's
        // parameter, so it stays valid for as long as this object stays where it is. Copying or
        // moving a SignalCounts would leave the listeners counting into the old one.
        const auto count = [this](Engine::Signal<>& signal, int& field) {
            subscriptions.emplace_back(&signal, signal.AddListener([&field] { ++field; }));
        };
        count(SiegeSignal::enterSignal, enter);
        count(SiegeSignal::searchSignal, search);
        count(SiegeSignal::occupySignal, occupy);
        count(SiegeSignal::guildShowSignal, guild);
        count(SiegeSignal::inviteSignal, invite);
        count(SiegeSignal::inviteRedSignal, inviteRed);
        count(SiegeSignal::replaySignal, replay);
        count(SiegeSignal::collectSignal, collect);
        subscriptions.emplace_back(
            &SiegeSignal::robSignal,
            SiegeSignal::robSignal.AddListener([this](int a, int i) { robs.emplace_back(a, i); }));
        subscriptions.emplace_back(
            &SiegeSignal::ChangeInformSignal,
            SiegeSignal::ChangeInformSignal.AddListener([this](int t) { notices.push_back(t); }));
    }
    // The signals are shared by all tests and outlive this object. A listener left behind would
    // write into dead counters when a later test raises the same signal.
    ~SignalCounts() {
        for (auto& subscription : subscriptions) subscription.Remove();
    }
};

// A reply that carries a full city whatever its result, so a test can tell whether a refusal was
// wrongly taken over. Callers vary the result and the state word; the rest stays fixed.
PB::S_Siege_EnterRes_0x920 Enter(std::uint32_t result, std::uint32_t state) {
    PB::S_Siege_EnterRes_0x920 reply;
    reply.result = result;
    reply.state = state;
    reply.info = std::make_unique<PB::SiegeInfo>();
    // The low 16 bits hold the city id and the bits above them its number: 1 | 3 << 16 is 196609,
    // which reads back as city 1 with uid 3.
    reply.info->nowId = 1 | 3u << 16;
    reply.info->laveTime = 1000;
    reply.info->posInfo.push_back(Plot(0, "S1%Al", 2, 8, 900));
    reply.info->posInfo.push_back(Plot(1, "", 0, 0, 0));
    reply.stamina = 30;
    reply.searchNum(2);
    reply.isoccupy = 1;
    reply.leaveCd = 65;
    return reply;
}

Battle::BattleVO Fight(int type, bool won) {
    Battle::BattleVO battle;
    battle.battleType = type;
    battle.resultVO.isWin = won;
    return battle;
}

// Packs a report the way the service unpacks it: bit 20 and bit 21 as flags, the minutes from bit
// 23 up. Report(2, true, true, 6) gives 1048576 + 2097152 + 50331648 = 53477376. The replay id
// travels in params2 as 1000 + id, so report 3 is expected as replay 1003.
PB::CommonPlayerInfo Report(std::uint32_t id, bool side1, bool bit20, std::uint32_t minutes) {
    PB::CommonPlayerInfo info;
    info.userId = id;
    info.name(std::string("R") + std::to_string(id));
    info.info = (bit20 ? 1ull << 20 : 0) | (side1 ? 1ull << 21 : 0) | std::uint64_t{minutes} << 23;
    info.params2(1000 + id);
    return info;
}

TEST_F(SiegeManagerTest, EveryRefusalOfEveryReplyHasItsMessage) {
    using R = SiegeManager::Reply;
    // The same result number means something different for each kind of reply: 1 is message 488
    // for an enter, 483 for a rob and 484 for an invitation. Message 0 stands for no message, and
    // it is expected for result 0 as well as for numbers past the listed refusals, such as Rob 5
    // or Invite 4.
    const struct {
        R reply;
        std::uint32_t result;
        int message;
    } cases[] = {
        {R::Enter, 0, 0},    {R::Enter, 1, 488},       {R::Enter, 2, 490},       {R::Enter, 3, 487},
        {R::Enter, 4, 0},    {R::Search, 0, 0},        {R::Search, 7, 11},       {R::Rob, 1, 483},
        {R::Rob, 2, 480},    {R::Rob, 3, 481},         {R::Rob, 4, 495},         {R::Rob, 5, 0},
        {R::Occupy, 1, 483}, {R::Occupy, 2, 480},      {R::Occupy, 3, 481},      {R::Occupy, 4, 482},
        {R::Occupy, 5, 494}, {R::Invite, 1, 484},      {R::Invite, 2, 486},      {R::Invite, 3, 485},
        {R::Invite, 4, 0},   {R::CheckInvite, 1, 488}, {R::CheckInvite, 2, 487}, {R::CheckInvite, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SiegeManager::MessageFor(c.reply, c.result), c.message)
            << static_cast<int>(c.reply) << "/" << c.result;
}

TEST_F(SiegeManagerTest, TheSearchCostIsIndexedByTheSearchCountUpToTheLastEntry) {
    // The count of searches already made is the index into 100/200/400/800: count 2 gives the
    // third entry, 400. Count 6 lies past index 3 and is held at the last entry, so a long day of
    // searching cannot read beyond the list.
    EXPECT_EQ(service.SearchCost(0), 100);
    EXPECT_EQ(service.SearchCost(2), 400);
    EXPECT_EQ(service.SearchCost(6), 800) << "six searches made, four costs: the fourth";
    EXPECT_EQ(service.siegeEndurance(), 5);
    EXPECT_EQ(service.canCollectSiegeTime(), 3600);
}

TEST_F(SiegeManagerTest, AnEnterFillsTheCityFromTheStateWord) {
    SignalCounts signals;
    // The state word is split in halves: 1 << 16 | 2 is 65538, whose low half 2 becomes the city's
    // state and whose high half 1 becomes the flag state. Here the flag is set and the enter
    // signal is still expected, because the result is 0.
    service.enterRes(Enter(0, 1u << 16 | 2u));
    const SiegeCityVO& city = service.Model().cityVO;
    EXPECT_EQ(city.city_id, 1u);
    EXPECT_EQ(city.uid, 3u);
    EXPECT_EQ(city.state, 2);
    EXPECT_EQ(service.flagState(), 1);
    EXPECT_EQ(city.search_num, 2);
    EXPECT_EQ(city.stamina, 30);
    EXPECT_EQ(city.lave_cd_time, 65u);
    EXPECT_EQ(service.Model().occupyState, 1u);
    EXPECT_EQ(city.siegeList.size(), 2u);
    EXPECT_EQ(signals.enter, 1) << "a full enter refreshes whatever the flag";
}

TEST_F(SiegeManagerTest, TheFlagStateKeepsTheWindowOnRefusalsAndTheGuildVisit) {
    SignalCounts signals;
    // With result 1 and the flag set, the message is shown and the state word is still read, so
    // the state becomes 3, but the window gets no enter signal.
    service.enterRes(Enter(1, 1u << 16 | 3u));
    EXPECT_EQ(messages, (std::vector<int>{488}));
    EXPECT_EQ(service.Model().cityVO.state, 3);
    EXPECT_EQ(signals.enter, 0);
    // Result 4 has no message. The flag decides which signal goes out: set, it raises the guild
    // signal; clear, as in the next call, it raises the enter signal.
    service.enterRes(Enter(4, 1u << 16));
    EXPECT_EQ(signals.enter, 0);
    EXPECT_EQ(signals.guild, 1);
    service.enterRes(Enter(4, 0));
    EXPECT_EQ(signals.enter, 1);
    // All three replies carried two plots, so an empty list shows that none of them was loaded.
    EXPECT_TRUE(service.Model().cityVO.siegeList.empty()) << "refusals keep the plots they had (none)";
}

TEST_F(SiegeManagerTest, AFailedSearchKeepsThePreviousCity) {
    service.enterRes(Enter(0, 0));
    PB::S_Siege_SearchRes_0x922 search;
    search.result = 3;
    search.info = std::make_unique<PB::SiegeInfo>();
    // The refused reply names city 2 on purpose: were its snapshot taken over, the city id would
    // no longer be the 1 that the enter set.
    search.info->nowId = 2;
    service.searchRes(search);
    EXPECT_EQ(messages, (std::vector<int>{11}));
    EXPECT_EQ(service.Model().cityVO.city_id, 1u);
}

TEST_F(SiegeManagerTest, OfflineInvitationsSkipTheMalformedAndListTheNewestFirst) {
    SignalCounts signals;
    PB::S_Siege_OfflineInviate_0x926 offline;
    // Builds the invitation word with the lord from bit 3, the level from bit 10 and the time from
    // bit 20. For time 100 that is 1 + 40 + 30720 + 104857600 = 104888361. The time is 64 bits
    // wide because from 4096 on the shifted value no longer fits in 32.
    const auto word = [](std::uint64_t time) {
        return std::to_string(1u | 5u << 3 | 30u << 10 | time << 20);
    };
    // An entry reads "siege id, word, name, list", where the last field 0 is the country list and
    // 1 the guild list. The second entry has a word that is no number and the third has a single
    // field; both are dropped without losing those that follow. The siege id 65538 is 2 | 1 << 16,
    // hence city 2 with number 1.
    offline.inviate = {"65537," + word(100) + ",S1%Old,0", "65537,bad,S1%Broken,0", "131073",
                       "65538," + word(200) + ",S1%Guildmate,1", "65537," + word(300) + ",S1%New,0"};
    offline.InviateRed(1);
    service.offlineInviate(offline);
    const auto& country = service.inviteList(0);
    ASSERT_EQ(country.size(), 2u);
    EXPECT_EQ(country[0]->name, "S1%New");
    EXPECT_EQ(country[1]->name, "S1%Old");
    ASSERT_EQ(service.inviteList(1).size(), 1u);
    const SiegeInviteVO& guild = *service.inviteList(1)[0];
    EXPECT_EQ(guild.city_id, 2);
    EXPECT_EQ(guild.city_uid, 1);
    EXPECT_EQ(guild.uid, 65538u);
    EXPECT_TRUE(guild.config);
    EXPECT_EQ(guild.time, 200u);
    EXPECT_EQ(signals.inviteRed, 1);
    EXPECT_EQ(signals.invite, 0);

    // The message stands for the complete set of invitations, so an empty one clears what was
    // listed before, and an absent red mark sets the red state back to 0.
    offline.inviate.clear();
    offline.ResetInviateRed();
    service.offlineInviate(offline);
    EXPECT_TRUE(service.inviteList(0).empty());
    EXPECT_EQ(service.Model().inviteRedState, 0u);
}

TEST_F(SiegeManagerTest, AnInvitationReplyGoesFirstInItsList) {
    SignalCounts signals;
    for (const std::uint32_t id : {1u, 2u}) {
        PB::S_Siege_InviteRes_0x923 reply;
        reply.result = 0;
        reply.type = 1;
        reply.name = "S1%Guild" + std::to_string(id);
        // The second reply has siege id 1 | 2 << 16 = 131073. Its number 2 is what the check on
        // the first list element looks for, which tells it apart from the earlier invitation.
        reply.siegeId = 1 | id << 16;
        reply.info = 7u << 3;
        service.inviteRes(reply);
    }
    ASSERT_EQ(service.inviteList(1).size(), 2u);
    EXPECT_EQ(service.inviteList(1)[0]->city_uid, 2);
    EXPECT_EQ(signals.invite, 2);
    EXPECT_EQ(signals.inviteRed, 0);
    PB::S_Siege_InviteRes_0x923 refused;
    // Result 2 ends in message 486. The two earlier replies must have added none, since the list
    // of messages is compared as a whole.
    refused.result = 2;
    service.inviteRes(refused);
    EXPECT_EQ(messages, (std::vector<int>{486}));
}

TEST_F(SiegeManagerTest, ReportsAreListedBySideNewestFirst) {
    int changes = 0;
    service.ReplayListChange.AddListener([&] { ++changes; });
    PB::S_Siege_Reports_0x930 list;
    // Bit 21 picks the list and the win is bit 20 xor bit 21. Report 1 has bit 20 alone: list 0,
    // won. Report 2 has both: list 1, lost. Report 3 has neither: list 0, lost. List 0 therefore
    // ends up as replays 1003 and 1001.
    list.replays.push_back(Report(1, false, true, 5));
    list.replays.push_back(Report(2, true, true, 6));
    list.replays.push_back(Report(3, false, false, 7));
    service.reports(list);
    // A reference, not a copy, so the checks after newReport see the changed lists.
    const auto& model = service.Model();
    ASSERT_EQ(model.ReportVOs[0].size(), 2u);
    EXPECT_EQ(model.ReportVOs[0][0].replayId, 1003u) << "reversed message order";
    EXPECT_TRUE(model.ReportVOs[0][1].isWin);
    ASSERT_EQ(model.ReportVOs[1].size(), 1u);
    EXPECT_FALSE(model.ReportVOs[1][0].isWin) << "bit 20 xor bit 21";
    EXPECT_EQ(model.ReportVOs[1][0].minutes, 6);
    PB::S_Siege_NewReport_0x929 fresh;
    fresh.replay = std::make_unique<PB::CommonPlayerInfo>(Report(4, false, true, 0));
    service.newReport(fresh);
    EXPECT_EQ(model.ReportVOs[0].front().replayId, 1004u);
    EXPECT_EQ(model.replayState, 1);
    // One change for the whole list of three reports and one for the single new report.
    EXPECT_EQ(changes, 2);
}

TEST_F(SiegeManagerTest, TheRobStartsTheOccupyCountdownOnceAndOnlyAWonSiegeBattleOffersThePlot) {
    const auto clock = Engine::Time::UseVirtualClock();
    // The scene that runs the delayed calls.
    Engine::Scene& scene = *Core::CallUtil::Instance().callMB().GetGameObject()->GetScene();
    SignalCounts signals;
    // The multiplier applies to the robbed amount: 150 from the reply becomes 300 in the signal
    // expected at the end, while the item id passes through unchanged.
    service.Model().sourceMuti = 2;
    PB::S_Siege_robRes_0x921 rob;
    rob.result = 0;
    rob.resourceNum = 150;
    rob.itemId = 20002;
    service.robRes(rob);
    // The second reply arrives while the first one's delayed start is still pending. Without a
    // guard there would be two listeners and the countdown would run at double speed.
    service.robRes(rob);
    // Three frames of 0.1 s bring the virtual clock to 0.3 s, short of the delay; the next three
    // bring it to 0.6 s and past it.
    scene.RunFrames(*clock, 3, 0.1);
    EXPECT_EQ(counter.ListenerCount(), 0u) << "the countdown waits 0.4 s";
    scene.RunFrames(*clock, 3, 0.1);
    EXPECT_EQ(counter.ListenerCount(), 1u) << "hooked once for two replies";
    EXPECT_EQ(service.Model().tipVO.lave_time, 20u);
    // The step of 30 is larger than the 20 seconds left. The remaining time is unsigned, so it has
    // to stop at 0 instead of wrapping to a huge number.
    counter.Dispatch(30);
    EXPECT_EQ(service.Model().tipVO.lave_time, 0u);
    EXPECT_EQ(counter.ListenerCount(), 0u) << "unhooked when it ran out";
    // The offer needs both conditions: a won battle of type 8 and a lost one of type 12 each fail
    // one of them. The won battle of type 12 below meets both.
    service.battleEnd(Fight(8, true));
    service.battleEnd(Fight(12, false));
    EXPECT_TRUE(signals.robs.empty());
    service.battleEnd(Fight(12, true));
    EXPECT_EQ(signals.robs, (std::vector<std::pair<int, int>>{{300, 20002}}));
    EXPECT_EQ(service.Model().tipVO.lave_time, 20u) << "the full 20 s wait for the offer";
}

TEST_F(SiegeManagerTest, TheRobTargetIsRememberedAndPackedIntoThePlotId) {
    service.on_CS_SiegeRob(7, 4, 1);
    ASSERT_EQ(Sent(), (std::vector<int>{0x921}));
    // The plot id is packed as type, position from bit 8 and id from bit 16: 1 + 4 * 256 + 7 *
    // 65536 = 459777. The arguments of the call come in the opposite order, id first.
    EXPECT_EQ(PB::DecodeAs<PB::C_Siege_Rob_0x921>(LastFrame().body)->id, 1u | 4u << 8 | 7u << 16);
    EXPECT_EQ(service.Model().specialVO.pos, 4u);
    EXPECT_EQ(service.Model().specialVO.id, 7u);
    EXPECT_EQ(service.Model().specialVO.type, 1u);
}

TEST_F(SiegeManagerTest, AnOccupyReplacesThePlotsAndStartsTheCityCountdown) {
    SignalCounts signals;
    PB::S_Siege_OccupyRes_0x925 occupy;
    occupy.result = 0;
    occupy.state = 2;
    occupy.stamina = 25;
    occupy.leaveCd = 5;
    occupy.info.push_back(Plot(3, "S1%Me", 1, kOwn, 28800));
    service.occupyRes(occupy);
    EXPECT_EQ(service.Model().playerList.size(), 1u);
    EXPECT_EQ(service.Model().cityVO.state, 2);
    EXPECT_EQ(signals.occupy, 1);
    EXPECT_EQ(counter.ListenerCount(), 2u) << "the plot and the city";
    // The same message is sent again with just the result changed, so message 494 comes from the
    // refusal alone and the accepted reply before it showed nothing.
    occupy.result = 5;
    service.occupyRes(occupy);
    EXPECT_EQ(messages, (std::vector<int>{494}));
}

TEST_F(SiegeManagerTest, ACollectRestartsTheOwnPlotsProduction) {
    SignalCounts signals;
    PB::S_Siege_EnterRes_0x920 enter = Enter(0, 0);
    // This plot belongs to kOwn, the fixture's logged-in player, and has 100 s left. The plot of
    // player 8 at position 0 serves as the one that must not be touched.
    enter.info->posInfo.push_back(Plot(4, "S1%Me", 1, kOwn, 100));
    service.enterRes(enter);
    PB::S_Siege_CollectRes_0x935 collect;
    collect.res = 0;
    // The item id sits in the low 16 bits and the amount above them: 640 << 16 | 2 is 41943042,
    // read back as a count of 640.
    collect.item = std::uint64_t{640} << 16 | 2u;
    service.collectRes(collect);
    const SiegeCityVO& city = service.Model().cityVO;
    EXPECT_EQ(city.itemCount, 640u);
    // The own plot goes back to the holding time of city 1, 8 hours or 28800 s, while the other
    // player's plot keeps its 900 s.
    EXPECT_EQ(city.GetPlayerVo(4)->lave_time, 8u * 3600u);
    EXPECT_EQ(city.GetPlayerVo(0)->lave_time, 900u);
    EXPECT_EQ(signals.collect, 1);
}

TEST_F(SiegeManagerTest, ARefusedCollectAndACityReplacingNoticeWriteTheirLogLines) {
    std::vector<std::string> logged;
    // The log listener is global and writes into a local vector, so it has to be removed before
    // the test returns.
    const int listener = Engine::EngineLog::AddListener(
        [&](Engine::LogType, std::string_view text, std::string_view, bool) { logged.emplace_back(text); });
    service.enterRes(Enter(0, 0));
    PB::S_Siege_CollectRes_0x935 refused;
    refused.res = 3;
    // The refusal carries the same item word as a successful collect, so a count of 0 shows that
    // the word was not used.
    refused.item = std::uint64_t{640} << 16 | 2u;
    service.collectRes(refused);
    EXPECT_EQ(service.Model().cityVO.itemCount, 0u) << "a refusal changes nothing";
    PB::S_Siege_ChangeInform_0x928 fresh;
    fresh.type = 1;
    fresh.posInfo = std::make_unique<PB::SiegeInfo>();
    fresh.posInfo->nowId = 2;
    service.changeInform(fresh);
    Engine::EngineLog::RemoveListener(listener);
    const auto wrote = [&](std::string_view line) {
        // The line is searched for inside each logged text, so anything logged around it does not
        // matter. The two expected lines mean "failed" and "clear, clear, clear".
        return std::find_if(logged.begin(), logged.end(), [&](const std::string& text) {
                   return text.find(line) != std::string::npos;
               }) != logged.end();
    };
    EXPECT_TRUE(wrote("失败"));
    EXPECT_TRUE(wrote("清除清除清除"));
}

TEST_F(SiegeManagerTest, TheTimeCheckSetsTheRedStateOfTheDailyBoard) {
    SiegeCityVO& city = service.Model().cityVO;
    // Neither answer of the check produces a 2 here, so the value makes it visible when the state
    // was left alone.
    city.redState = 2;
    city.stamina = 2;
    PB::S_Siege_CheckRes_0x931 check;
    check.result = 0;
    service.checkRes(check);
    EXPECT_EQ(city.redState, 2) << "too little stamina keeps the state";
    // Three is the least stamina with which result 0 clears the red state, the same amount that
    // one drain period takes. Result 1 then sets the state to 1, and the result is also kept as
    // the time state.
    city.stamina = 3;
    service.checkRes(check);
    EXPECT_EQ(city.redState, 0);
    check.result = 1;
    service.checkRes(check);
    EXPECT_EQ(city.redState, 1);
    EXPECT_EQ(service.Model().timeState, 1);
}

TEST_F(SiegeManagerTest, ANoticeOfTypeOneWithPlotsRefreshesOthersWaitToBeShown) {
    SignalCounts signals;
    service.Model().sourceMuti = 3;
    PB::S_Siege_ChangeInform_0x928 notice;
    notice.type = 4;
    // The robbed amount is multiplied by sourceMuti, 10 * 3 = 30. The siege id 1 | 6 << 16 yields
    // uid 6, and its city 1 has a row in the table, so the tip gets its config.
    notice.robNum(10);
    notice.siegeId(1 | 6u << 16);
    notice.name(std::string("S2%Robber"));
    service.changeInform(notice);
    EXPECT_EQ(service.Model().cityVO.type, 4);
    EXPECT_EQ(service.Model().tipVO.robNum, 30);
    EXPECT_EQ(service.Model().tipVO.uid, 6u);
    EXPECT_TRUE(service.Model().tipVO.config);
    EXPECT_EQ(signals.notices, (std::vector<int>{4}));
    PB::S_Siege_ChangeInform_0x928 fresh;
    // Type 1 with a snapshot replaces the city and raises the enter signal instead of a notice.
    // Without a snapshot, as in the last message, the same type is passed on as a notice, which is
    // why the list ends as 4, 1.
    fresh.type = 1;
    fresh.posInfo = std::make_unique<PB::SiegeInfo>();
    fresh.posInfo->nowId = 2;
    service.changeInform(fresh);
    EXPECT_EQ(signals.enter, 1);
    EXPECT_EQ(service.Model().cityVO.city_id, 2u);
    PB::S_Siege_ChangeInform_0x928 bare;
    bare.type = 1;
    service.changeInform(bare);
    EXPECT_EQ(signals.notices, (std::vector<int>{4, 1}));
}

TEST_F(SiegeManagerTest, SyncStartsWithTheResynchronisingEnter) {
    EXPECT_TRUE(service.Sync());
    // Sent pumps several frames, and still a single request goes out.
    EXPECT_EQ(Sent(), (std::vector<int>{0x920}));
    EXPECT_EQ(PB::DecodeAs<PB::C_Siege_Enter_0x920>(LastFrame().body)->uid, SiegeManager::kResync);
    // The check and the offline invitations queue behind the enter's reply.
}

TEST_F(SiegeManagerTest, AnAcceptedInvitationCheckOpensTheCityOnlyFromItsLevel) {
    std::vector<int> opened;
    service.ports.openMenu = [&](int menu) { opened.push_back(menu); };
    // The required level of 40 lies above the 35 that SetUp gives the player, so the first
    // accepted check ends in message 23. Level 40 itself is already enough.
    service.ports.menuOpenLevel = [](int) { return 40; };
    PB::S_Siege_CheckInviateRes_0x932 check;
    check.result = 0;
    check.uid = 0x20001;
    service.checkInviateRes(check);
    EXPECT_EQ(messages, (std::vector<int>{23}));
    EXPECT_TRUE(opened.empty());
    user->Account.level = 40;
    service.checkInviateRes(check);
    EXPECT_EQ(opened, (std::vector<int>{96}));
    // Nothing was read from the sender before this, so the single request also proves that the
    // attempt below the level sent no enter.
    ASSERT_EQ(Sent(), (std::vector<int>{0x920}));
    EXPECT_EQ(PB::DecodeAs<PB::C_Siege_Enter_0x920>(LastFrame().body)->uid, 0x20001u);
}

TEST_F(SiegeManagerTest, AChatLinkAsksToJoinAndTheActivitySwitchEmptiesInvitations) {
    service.OnChatContentClick(ChatLinkArgs{905, std::string(), 0x30001u});
    ASSERT_EQ(Sent(), (std::vector<int>{0x932}));
    EXPECT_EQ(PB::DecodeAs<PB::C_Siege_CheckInviate_0x932>(LastFrame().body)->uid, 0x30001u);

    PB::S_Siege_InviteRes_0x923 reply;
    reply.result = 0;
    reply.siegeId = 1;
    // The reply leaves its type unset and lands in list 0, giving the activity switch something to
    // empty.
    service.inviteRes(reply);
    service.ports.isMenuOpen = [](int) { return true; };
    // The second argument is the menu: 95 leaves the invitations alone, 96, the menu the siege
    // window opens with, drops them.
    acts.Dispatch(3, 95, true);
    EXPECT_EQ(service.inviteList(0).size(), 1u) << "another menu";
    acts.Dispatch(3, 96, true);
    EXPECT_TRUE(service.inviteList(0).empty()) << "also when the activity opens";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
