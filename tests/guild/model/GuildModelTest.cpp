// The guild model against recorded requests: the member order, the record's version
// rules, the paged search, applications and their refusals, the red point, the raid's
// teams and the day change.

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "guild/model/GuildModel.h"
#include "hud/MainUISignals.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Guild_List_0x480.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Guild_Accept_0x491.h"
#include "proto/S_Guild_ApplyList_0x495.h"
#include "proto/S_Guild_Build_0x4A0.h"
#include "proto/S_Guild_InfoChange_0x484.h"
#include "proto/S_Guild_List_0x480.h"
#include "proto/S_Guild_PlayerLeave_0x487.h"
#include "proto/S_Guild_RaidNotify_0x4C2.h"
#include "proto/S_Guild_Raid_0x4C0.h"
#include "proto/S_Guild_TreasureList_0x49C.h"
#include "proto/S_Guild_TreasureTake_0x49D.h"
#include "proto/S_Guild_TrialBattleResult_0x4CC.h"
#include "proto/S_Guild_TrialBattle_0x4CB.h"
#include "proto/S_Guild_TrialInfo_0x4C8.h"
#include "proto/S_Guild_TrialTeamInfoChange_0x4CA.h"
#include "startup/AppSignals.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Guild {
namespace {

namespace PB = Core::PB;

// Feeds a guild model with hand-built server messages and compares what it holds, sends and raises
// with the expected results. The fixture joins the model to a packet manager over a recording
// sender, and fills the ports to other modules with lambdas that note message ids and closed menus
// or give a fixed answer. Tests call the model's handlers directly, and read outgoing searches
// back from the recorded frames. The clock stands still until a test moves it. Each test gets a
// new fixture, but the cases inside one test often share a model, so their order can matter.
constexpr std::uint32_t kOwn = 500;

// Packs level and job into one word, the level from bit 10 and the job from bit 20. Level 20 with
// job 3 gives 20480 + 3145728 = 3166208. A level above 1023 would run into the job's bits.
PB::CommonPlayerInfo Member(std::uint32_t id, std::uint32_t level, std::uint32_t job) {
    PB::CommonPlayerInfo info;
    info.userId = id;
    info.name("m" + std::to_string(id));
    info.info = (std::uint64_t{level} << 10) | (std::uint64_t{job} << 20);
    return info;
}

struct M {
    std::uint32_t id, level, job;
};

// The model ignores a record whose version it already holds, so a test that sends several to one
// model has to choose ver with care.
PB::S_Guild_Info_0x481 Record(std::uint32_t ver, std::vector<M> members, std::uint32_t level = 3) {
    PB::S_Guild_Info_0x481 record;
    record.id(7);
    record.name("Oak");
    record.level(level);
    record.ver = ver;
    for (const M& m : members) record.players.push_back(Member(m.id, m.level, m.job));
    return record;
}

PB::GuildBrief Brief(std::uint32_t id) {
    PB::GuildBrief brief;
    brief.id = id;
    brief.name = "g" + std::to_string(id);
    return brief;
}

class GuildModelTest : public ::testing::Test {
protected:
    // The pointers, the ports and the mark listener are all in place before Initialize, so a red
    // point raised while the model starts would be noted too.
    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        // Member rows with this id count as the own player; the own-first order and the own job
        // rest on it.
        user->Account.playerId = kOwn;
        model.pm = &packets;
        model.userData = user;
        model.margsig = &marks;
        // Reads the fixture's field at each call, so a test moves the model's clock just by
        // changing now.
        model.ports.timeSinceStart = [this] { return now; };
        model.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        model.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        model.ports.gwIsMole = [] { return false; };
        model.ports.clashRedPoint = [] { return false; };
        model.ports.gwState = [](int) {};
        model.ports.gwSetExp = [](int, int) { return 0; };
        model.ports.gwOtherBuild = [](int) {};
        // Marks for other menus are passed over, so redPoint keeps the last state raised for the
        // guild's menu.
        marks.AddListener([this](std::int32_t menu, bool on, MainUI::MenuButtonMark) {
            if (menu == GuildModel::kGuildMenu) redPoint = on;
        });
        model.Initialize();
    }
    // Also runs after tests that have called Cleanup themselves, so Cleanup can come twice for one
    // model.
    void TearDown() override { model.Cleanup(); }

    std::vector<std::uint32_t> SentCounts() const {
        std::vector<std::uint32_t> counts;
        for (const auto& frame : sender.frames) {
            // Other requests may be recorded as well; only the guild list's frames are decoded, in
            // the order they were sent.
            if (frame.opcode != 0x480) continue;
            PB::C_Guild_List_0x480 request;
            EXPECT_TRUE(PB::Decode(request, frame.body));
            counts.push_back(request.count);
        }
        return counts;
    }
    // A search as the player makes it; the frame it sent (if any) goes out at once, so
    // the next request is not held behind it.
    void Search(std::optional<std::string> text) {
        const std::size_t before = sender.frames.size();
        model.Search(std::move(text));
        // Without a new frame the last one belongs to an older request and must not be confirmed
        // again, and with no frames at all back() would be undefined.
        if (sender.frames.size() == before) return;
        const auto& last = sender.frames.back();
        packets.OnSendOK(last.id, last.opcode, last.generation);
        packets.Update();
    }
    std::vector<std::uint32_t> MemberOrder() const {
        std::vector<std::uint32_t> ids;
        for (const auto& member : model.selfGuild->players) ids.push_back(member.userId);
        return ids;
    }
    void Page(std::optional<std::string> search, std::vector<std::uint32_t> ids, std::uint32_t first) {
        PB::S_Guild_List_0x480 page;
        if (search) page.search(*search);
        // The first position sits above the low four bits, which hold 6. Position 6 gives (6 << 4)
        // | 6 = 102, the same word the request for the second page carries.
        page.count = (first << 4) | 6;
        for (const std::uint32_t id : ids) page.guilds.push_back(Brief(id));
        model.OnGuildList(page);
    }

    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    MainUI::MenuButtonMarkSignal marks;
    // Members are destroyed in reverse order, so the model goes before the packet manager and the
    // mark signal it points to. Keep it declared below them.
    GuildModel model;
    double now = 10;
    bool redPoint = false;
    std::vector<int> messages;
    std::vector<int> closed;
};

// Traced: 500 leads as the own player in spite of level 1. Then come 7 and 5 with jobs 3 and 2,
// and after them the rows of job 0 by level: 4 with 50, 3 and 9 with 20, and 6 with 10, whose job
// 8 leaves 8 & 7 = 0.
TEST_F(GuildModelTest, MembersSortOwnFirstThenJobLevelAndIdWithJobEightAsMember) {
    model.OnGuildInfo(
        Record(1, {{9, 20, 0}, {3, 20, 0}, {4, 50, 0}, {5, 10, 2}, {6, 10, 8}, {7, 10, 3}, {kOwn, 1, 0}}));
    // Job 8 counts as job 0 (the key reads three bits of the job); equal job and level by id.
    EXPECT_EQ(MemberOrder(), (std::vector<std::uint32_t>{kOwn, 7, 5, 4, 3, 9, 6}));
    EXPECT_EQ(model.SelfJob(), 0);
    EXPECT_EQ(model.guildLevel(), 3);
}

TEST_F(GuildModelTest, ARecordOfTheHeldVersionChangesNothing) {
    int entered = 0;
    model.enterSignal->AddListener([&] { ++entered; });
    model.OnGuildInfo(Record(4, {{kOwn, 1, 3}}));
    // The same version 4 with another level and a second member. Had it been taken, the enter
    // signal would be raised twice and two players held.
    model.OnGuildInfo(Record(4, {{kOwn, 1, 3}, {8, 1, 0}}, 9));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(model.selfGuild->players.size(), 1u);
    // Menu 101 is closed once, for the record that was taken, and not again for the ignored one.
    EXPECT_EQ(closed, (std::vector<int>{101}));
}

TEST_F(GuildModelTest, AfterTheOwnLeaveTheNextGuildsFirstRecordIsTaken) {
    // The leader leaves: no job is left with him.
    model.OnGuildInfo(Record(3, {{kOwn, 1, 3}}));
    ASSERT_EQ(model.SelfJob(), 3);
    PB::S_Guild_PlayerLeave_0x487 left;
    left.playerId = kOwn;
    left.ver = 4;
    model.OnGuildPlayerLeave(left);
    EXPECT_FALSE(model.HasGuild());
    EXPECT_EQ(model.guildLevel(), -1);
    EXPECT_EQ(model.SelfJob(), 0);
    // The 101 comes from the record at the start; the leave itself closes the six others, in this
    // order.
    EXPECT_EQ(closed, (std::vector<int>{101, 100, 104, 106, 107, 204, 109}));
    // A new guild's record starts again at version 0.
    model.OnGuildInfo(Record(0, {{kOwn, 1, 3}}));
    EXPECT_TRUE(model.HasGuild());
}

TEST_F(GuildModelTest, AfterLogoutAnyVersionIsTaken) {
    model.OnGuildInfo(Record(2, {{kOwn, 1, 0}}));
    // Without the logout the second record would be dropped, as it repeats version 2.
    model.Logout();
    model.OnGuildInfo(Record(2, {{kOwn, 1, 0}}));
    EXPECT_TRUE(model.HasGuild());
}

TEST_F(GuildModelTest, RepeatedSearchesAskForTheNextPageAfterTheSpacing) {
    Search(std::nullopt);
    Page(std::nullopt, {1, 2, 3, 4, 5, 6}, 0);
    Search(std::string());
    now += 1;
    Search(std::nullopt); // within the spacing: nothing
    now += 1.5;
    // The clock is now 2.5 past the first request, so the spacing lies between 1 and 2.5. The six
    // guilds held make 6 the next position, which gives the word (6 << 4) | 6 = 102.
    Search(std::nullopt);
    EXPECT_EQ(SentCounts(), (std::vector<std::uint32_t>{6, 102}));
    // A short page ends the list; no more requests for that text.
    Page(std::nullopt, {6, 7}, 6);
    EXPECT_EQ(model.guildList.size(), 7u) << "guild 6 is held once";
    EXPECT_TRUE(model.listEof);
    // This is well past the spacing, so only the reached end can hold the next request back.
    now += 5;
    Search(std::nullopt);
    EXPECT_EQ(SentCounts().size(), 2u);
}

TEST_F(GuildModelTest, ANewTextStartsAfreshAndAPageOfAnOlderSearchIsDropped) {
    Search(std::nullopt);
    Page(std::nullopt, {1, 2, 3, 4, 5, 6}, 0);
    // The clock has not moved, yet this request goes out: a new text does not wait for the
    // spacing. The old list is emptied at once, before an answer comes.
    Search(std::string("oak"));
    EXPECT_TRUE(model.guildList.empty());
    // A page carries the text it was asked for. This one has none while oak is being searched, so
    // it must not fill the new list.
    Page(std::nullopt, {7}, 6);
    EXPECT_TRUE(model.guildList.empty());
    Page(std::string("oak"), {8}, 0);
    ASSERT_EQ(model.guildList.size(), 1u);
    EXPECT_EQ(model.guildList[0]->id, 8u);
    // Both words are 6, which means position 0: the new text did not go on from the six guilds the
    // first one had loaded.
    EXPECT_EQ(SentCounts(), (std::vector<std::uint32_t>{6, 6}));
}

TEST_F(GuildModelTest, RefusalsLowerTheApplierCountOnlyForAnApplicantHeld) {
    auto record = Record(1, {{kOwn, 1, 3}});
    // The number of applicants comes with the record and their rows with a separate list, so the
    // test makes the two agree at 2.
    record.appliers(2);
    model.OnGuildInfo(record);
    PB::S_Guild_ApplyList_0x495 list;
    list.players.push_back(Member(21, 5, 0));
    list.players.push_back(Member(22, 5, 0));
    model.OnGuildApplyList(list);
    struct Case {
        std::uint32_t result, player, action;
        std::uint32_t appliers;
        std::size_t left;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {0, 21, 1, 1, 1, {}},    // a refusal went through
        {0, 21, 1, 1, 1, {}},    // the same applicant again: not held any more
        {0, 22, 0, 1, 1, {}},    // an acceptance: the join message removes him
        {2, 22, 0, 1, 1, {411}}, // the guild is full: he stays
        {1, 22, 0, 0, 0, {410}}, // he joined another guild
    };
    // The cases run on one model and build on each other. The count goes from 2 to 1, 1, 1, 1 and
    // 0: the second case needs 21 to be gone already, and the last needs 22 to be still there.
    for (const Case& c : cases) {
        messages.clear();
        PB::S_Guild_Accept_0x491 reply;
        reply.result = c.result;
        reply.playerId = c.player;
        reply.action = c.action;
        model.OnGuildAccept(reply);
        EXPECT_EQ(model.selfGuild->appliers(), c.appliers) << c.result << "/" << c.player;
        EXPECT_EQ(model.applyList->size(), c.left) << c.result << "/" << c.player;
        EXPECT_EQ(messages, c.shown) << c.result << "/" << c.player;
    }
}

TEST_F(GuildModelTest, TheRedPointFollowsTheDailyBitsTheLevelAndTheApplicants) {
    struct Case {
        const char* name;
        std::uint32_t status;
        std::uint32_t level;
        std::uint32_t job;
        std::uint32_t appliers;
        bool on;
    };
    // Bit 1: built today; bit 2: trial fought today.
    const Case cases[] = {
        {"nothing built today", 0x4, 1, 0, 0, true},
        {"built; level 1 has no trial", 0x2, 1, 0, 0, false},
        {"built; no trial yet at level 2", 0x2, 2, 0, 0, true},
        {"built and fought", 0x6, 2, 0, 0, false},
        {"an officer with applicants", 0x6, 2, 1, 3, true},
        {"a member with applicants", 0x6, 2, 0, 3, false},
    };
    std::uint32_t ver = 1;
    for (const Case& c : cases) {
        model.Logout();
        // The daily bits have to stand before the record arrives, because the point is checked
        // right after it. 0x2 is built only, 0x4 fought only and 0x6 both.
        user->Account.guildStatus = c.status;
        auto record = Record(ver++, {{kOwn, 1, c.job}}, c.level);
        record.appliers(c.appliers);
        model.OnGuildInfo(record);
        EXPECT_EQ(redPoint, c.on) << c.name;
    }
    PB::S_Guild_PlayerLeave_0x487 left;
    left.playerId = kOwn;
    model.OnGuildPlayerLeave(left);
    EXPECT_FALSE(redPoint) << "no guild, no red point";
}

TEST_F(GuildModelTest, ARecordChangeOfTheApplicantsLightsAndPutsOutTheRedPoint) {
    // An elder who has built and fought today: only the applicants can light it.
    user->Account.guildStatus = 0x6;
    model.OnGuildInfo(Record(1, {{kOwn, 1, 1}}, 2));
    ASSERT_FALSE(redPoint);
    for (const auto& [appliers, on] : {std::pair{2u, true}, std::pair{0u, false}}) {
        PB::S_Guild_InfoChange_0x484 change;
        change.appliers(appliers);
        // The versions come as 4 and then 2, so the second change takes effect although its number
        // is lower than the first one's.
        change.ver = 2 + appliers;
        model.OnGuildInfoChange(change);
        EXPECT_EQ(redPoint, on) << appliers << " applicants";
    }
}

TEST_F(GuildModelTest, ADayChangeWithoutTheGuildEntryClearsTheDailyBits) {
    user->Account.guildStatus = 0x7;
    // Sixteen entries end at index 15, one short of the guild's entry at 16. None of the 0xFF
    // values may be taken for it, and yesterday's 0x7 must not last into the new day.
    model.OnPassDay(std::vector<std::uint64_t>(16, 0xFF));
    EXPECT_EQ(user->Account.guildStatus, 0u);
    std::vector<std::uint64_t> data(17, 0);
    // The entry is wider than the status: of 0x100000006 bit 32 is left out and 6 remains, which
    // is built and fought.
    data[16] = 0x100000006ull;
    model.OnPassDay(data);
    EXPECT_EQ(user->Account.guildStatus, 6u);
}

TEST_F(GuildModelTest, TheScriptsCraftSignalSetsAndClearsTheCraftRedPoint) {
    // The scripts raise the host's signal; the model follows it from its start to its clean-up.
    int raised = 0;
    model.guildRedPointSignal->AddListener([&] { ++raised; });
    // What follows the underscore does not matter, since _craft sets the flag here and _any clears
    // it below; the number decides between the two.
    model.luaSignal->Dispatch("guildRedPoint_craft", 1);
    EXPECT_TRUE(model.hasCraftRedPoint);
    // Begins like the right name but goes on without an underscore, so comparing only the first
    // letters would clear the flag here.
    model.luaSignal->Dispatch("guildRedPointX", 0);
    EXPECT_TRUE(model.hasCraftRedPoint) << "another name";
    model.luaSignal->Dispatch("guildRedPoint_any", 0);
    EXPECT_FALSE(model.hasCraftRedPoint);
    // One for setting and one for clearing; the signal with the other name raised nothing.
    EXPECT_EQ(raised, 2);
    model.Cleanup();
    // The value 1 would set the flag if the model were still listening, so the flag staying false
    // shows that Cleanup removed the listener.
    model.luaSignal->Dispatch("guildRedPoint", 1);
    EXPECT_FALSE(model.hasCraftRedPoint);
}

TEST_F(GuildModelTest, TrialBattleRefusalsShowTheirMessagesAndStillRunTheWaitingCallback) {
    std::vector<std::pair<int, std::vector<std::string>>> withArgs;
    // Messages with arguments go through a port of their own. The arguments are kept as text so
    // that they can be compared.
    model.ports.showSysmsgArgs = [&](int id, std::vector<Utils::FormatArg> args) {
        std::vector<std::string> texts;
        for (const Utils::FormatArg& arg : args) texts.push_back(arg.ToString());
        withArgs.emplace_back(id, texts);
    };
    struct Case {
        std::uint32_t result;
        std::vector<int> plain;
        std::vector<std::pair<int, std::vector<std::string>>> formatted;
    };
    // Results 2, 3 and 5 share message 428. Result 4 goes through message 1000 with the result
    // number itself as the argument, here 4.
    const Case cases[] = {
        {0, {}, {}}, {1, {430}, {}}, {2, {428}, {}}, {3, {428}, {}}, {4, {}, {{1000, {"4"}}}}, {5, {428}, {}},
    };
    for (const Case& c : cases) {
        messages.clear();
        withArgs.clear();
        int ran = 0;
        // Has to run exactly once for each result, refusals included; otherwise the step waiting
        // for the answer would never go on.
        model.cb = [&] { ++ran; };
        model.isShowAward = false;
        PB::S_Guild_TrialBattle_0x4CB reply;
        reply.result = c.result;
        model.OnRetrialBattle(reply);
        EXPECT_EQ(messages, c.plain) << "result " << c.result;
        EXPECT_EQ(withArgs, c.formatted) << "result " << c.result;
        EXPECT_EQ(ran, 1) << "result " << c.result;
        EXPECT_TRUE(model.isShowAward);
    }
}

// Packs a raid word: the user in the low 32 bits, gold in bit 32, the slot in bits 33 and 34, the
// team from bit 35. User 12 in team 5, slot 1, gold gives 0x2B0000000C. Two bits let a word name
// slot 3, although a team has only slots 0 to 2.
std::uint64_t RaidWord(std::uint32_t user, std::uint32_t team, std::uint32_t slot, bool gold) {
    return user | (std::uint64_t{gold} << 32) | (std::uint64_t{slot} << 33) | (std::uint64_t{team} << 35);
}

TEST_F(GuildModelTest, RaidWordsGroupIntoTeamsOrderedOwnFirstThenFreeSlotsGoldAndHigherId) {
    model.OnGuildInfo(Record(1, {{kOwn, 1, 0}, {11, 1, 0}, {12, 1, 0}, {13, 1, 0}}));
    PB::S_Guild_Raid_0x4C0 raid;
    raid.players = {RaidWord(11, 5, 0, true),  RaidWord(12, 5, 1, true), RaidWord(13, 5, 2, true),
                    RaidWord(11, 3, 0, false), RaidWord(12, 4, 0, true), RaidWord(kOwn, 2, 0, false),
                    RaidWord(13, 6, 3, true)};
    // Traced: team 2 leads as the own one, then 6 with three free slots. Teams 4 and 3 have two
    // free each and 4 is gold, so it comes first. Team 5 is full and ends the list.
    model.OnGuildRaid(raid);
    std::vector<int> order;
    for (const auto& team : model.raidGroups) order.push_back(team->id);
    // Team 6 holds only a word of slot 3, which does not exist: the team stays empty.
    EXPECT_EQ(order, (std::vector<int>{2, 6, 4, 3, 5}));
    EXPECT_TRUE(model.raidGroups.back()->isGold);
    EXPECT_FALSE(model.raidIsGold);
    // A notice with slot 0 always opens a new team; a slot of a team not held is ignored.
    PB::S_Guild_RaidNotify_0x4C2 notice;
    notice.playerId = 12;
    // The notice packs the team from bit 3, the slot in bits 1 and 2 and gold in bit 0. The word
    // 41 is team 5, slot 0, gold, and it adds a sixth team although a team 5 is already held.
    notice.teamId = (5u << 3) | 1;
    model.OnGuildRaidNotify(notice);
    EXPECT_EQ(model.raidGroups.size(), 6u);
    // The word 74 is slot 1 of team 9, and 78 below is slot 3 of the same team. No team 9 is held,
    // so the count stays at 6 after both.
    notice.teamId = (9u << 3) | (1u << 1);
    model.OnGuildRaidNotify(notice);
    notice.teamId = (9u << 3) | (3u << 1);
    model.OnGuildRaidNotify(notice);
    EXPECT_EQ(model.raidGroups.size(), 6u);
}

// The heroes run alongside the players, two for each: the first pair belongs to the first player
// and the second pair to the second.
PB::GuildTrialTeamInfo Team(std::uint32_t id, std::vector<std::uint32_t> players,
                            std::vector<std::uint32_t> heroes) {
    PB::GuildTrialTeamInfo team;
    team.teamId = id;
    team.player = std::move(players);
    team.heroes = std::move(heroes);
    return team;
}

std::vector<std::uint32_t> TeamOrder(const GuildModel& model) {
    std::vector<std::uint32_t> ids;
    for (const auto& team : model.retrialTeam) ids.push_back(team->id);
    return ids;
}

TEST_F(GuildModelTest, TrialTeamsPutTheOwnFirstAndAnimateOnlyANewArrival) {
    model.OnGuildInfo(Record(1, {{kOwn, 1, 0}, {11, 1, 0}, {12, 1, 0}}));
    PB::S_Guild_TrialInfo_0x4C8 info;
    // The level sits in the low bits. Bit 12 is set as well, and with it the model is expected to
    // hold level 3 and no first-time mark.
    info.level = 3 | (1u << 12);
    // Used heroes are packed one to a byte: 7 in the lowest and 200 in the next, which sets bits 7
    // and 200 of the table.
    info.usedHero = 7 | (200u << 8);
    info.teams.push_back(Team(2, {11}, {0x105, 0x106}));
    info.teams.push_back(Team(5, {12, kOwn}, {1, 2, 3, 4}));
    std::vector<int> raised;
    model.retrialSignal->AddListener([&](int id) { raised.push_back(id); });
    model.OnRetrialInfo(info);
    EXPECT_EQ(model.retrialLevel, 3);
    EXPECT_FALSE(model.isFirstTimeRetrial);
    // Team 5 comes first because the own player is in it, even as its second player and although
    // team 2 was sent earlier.
    EXPECT_EQ(TeamOrder(model), (std::vector<std::uint32_t>{5, 2}));
    EXPECT_TRUE(model.retrialTabel.test(7) && model.retrialTabel.test(200));

    // A new team with the own player second: animated, and the own two heroes are used.
    PB::S_Guild_TrialTeamInfoChange_0x4CA change;
    // The own player is second, so his heroes are the second pair. Their low bytes 0xFE and 0xFF
    // get marked, while 0x01 from the first pair is the other player's and stays clear.
    change.teams =
        std::make_unique<PB::GuildTrialTeamInfo>(Team(9, {11, kOwn}, {0x101, 0x102, 0x1FE, 0x1FF}));
    model.OnRetrialChange(change);
    // The full info raises -1, the added team its own id 9.
    EXPECT_EQ(raised, (std::vector<int>{-1, 9}));
    ASSERT_EQ(model.retrialTeam.size(), 3u);
    const auto& added = *std::find_if(model.retrialTeam.begin(), model.retrialTeam.end(),
                                      [](const auto& team) { return team->id == 9; });
    EXPECT_EQ(added->playAnim, 1);
    EXPECT_TRUE(model.retrialTabel.test(0xFE) && model.retrialTabel.test(0xFF));
    EXPECT_FALSE(model.retrialTabel.test(0x01));

    // A change of a held team raises no signal; a member already there is not animated again.
    int changed = 0;
    model.retrialTeam.back()->OnChange = [&] { ++changed; };
    // Which team stands last depends on the sort, so the id is read from the list and not written
    // down.
    const std::uint32_t last = model.retrialTeam.back()->id;
    change.teams = std::make_unique<PB::GuildTrialTeamInfo>(Team(last, {11}, {1, 2}));
    model.OnRetrialChange(change);
    EXPECT_EQ(raised.size(), 2u);
    // A held team reports through its own OnChange, so the listeners of the whole list are not
    // called for it.
    EXPECT_EQ(changed, 1);
}

TEST_F(GuildModelTest, ALostTrialClearsThePendingRewardsButKeepsTheAwardMark) {
    std::vector<std::vector<std::uint64_t>> shown;
    model.ports.showTrialRewards = [&](std::vector<std::uint64_t> items, std::function<void()>) {
        shown.push_back(items);
    };
    model.isShowAward = true;
    model.retrial_pass = {1};
    PB::S_Guild_TrialBattleResult_0x4CC result;
    result.isWin = 0;
    // The same items come with the loss and with the win below, but only the win may show them.
    result.items = {5};
    model.OnBattleResult(result);
    EXPECT_TRUE(model.retrial_pass.empty());
    EXPECT_TRUE(model.isShowAward);
    result.isWin = 1;
    model.OnBattleResult(result);
    EXPECT_EQ(shown, (std::vector<std::vector<std::uint64_t>>{{5}}));
    EXPECT_FALSE(model.isShowAward);
}

TEST_F(GuildModelTest, ASweepsRewardClosesIntoTheLoadedHallsNextLevel) {
    std::function<void()> closing;
    model.ports.showTrialRewards = [&](std::vector<std::uint64_t>, std::function<void()> closed) {
        closing = std::move(closed);
    };
    int advanced = 0;
    bool hallLoaded = true;
    // An empty function stands for a hall that is not loaded. The reward window must then get an
    // empty callback as well, not one that fails when it is called.
    model.ports.hallNext = [&]() -> std::function<void()> {
        if (!hallLoaded) return nullptr;
        return [&advanced] { ++advanced; };
    };
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "the hall is loaded" : "no hall");
        hallLoaded = loaded;
        // Cleared so that the second pass cannot succeed or fail on the callback left by the
        // first.
        closing = nullptr;
        advanced = 0;
        // The sweep's answer, then its won result with the reward.
        model.Raid([] {});
        PB::S_Guild_TrialBattle_0x4CB reply;
        reply.result = 0;
        model.OnRetrialBattle(reply);
        PB::S_Guild_TrialBattleResult_0x4CC result;
        result.isWin = 1;
        result.items = {501 | (std::uint64_t{2} << 16)};
        model.OnBattleResult(result);
        EXPECT_EQ(static_cast<bool>(closing), loaded);
        if (closing) closing();
        EXPECT_EQ(advanced, loaded ? 1 : 0);
    }
}

TEST_F(GuildModelTest, TreasureListsAreTakenByVersionAndATakeOpensOnlyAHeldChest) {
    int changes = 0;
    model.treasureChange->AddListener([&] { ++changes; });
    std::vector<std::vector<std::uint64_t>> gained;
    model.ports.showItems = [&](std::vector<std::uint64_t> items) { gained.push_back(items); };
    PB::S_Guild_TreasureList_0x49C list;
    list.ver = 4;
    // Type 1 closed uid 0x50, type 2 opened uid 0x90, a word without a name.
    list.data = {(0x50ull << 5) | 1, (0x90ull << 5) | 0x10 | 2, 0x70ull << 5};
    list.name = {"Ann", "Bo"};
    model.onGuildTreasureList(list);
    ASSERT_EQ(model.treasures.size(), 3u);
    EXPECT_EQ(model.treasures[0]->uid, 0x50u);
    EXPECT_EQ(model.treasures[0]->type, 1);
    EXPECT_EQ(model.treasures[1]->status(), 1);
    EXPECT_EQ(model.treasures[1]->userName, "Bo");
    EXPECT_EQ(model.treasures[2]->userName, "");
    list.data.clear();
    // Repeats version 4 without data; if it were taken, the three chests would be gone.
    model.onGuildTreasureList(list);
    EXPECT_EQ(model.treasures.size(), 3u) << "the held version is ignored";
    EXPECT_EQ(changes, 1);

    int refreshed = 0;
    model.treasures[0]->statusChange = [&] { ++refreshed; };
    PB::S_Guild_TreasureTake_0x49D take;
    take.uid = 0x50;
    take.items = {0x10001F5};
    // The two failing tries differ in one point each from the good one below: first the result is
    // 1 for a held chest, then the result is 0 for uid 0x51, which is not held.
    take.result = 1;
    model.onGuildTreasureTake(take);
    take.result = 0;
    take.uid = 0x51;
    model.onGuildTreasureTake(take);
    EXPECT_TRUE(gained.empty()) << "a refusal and a chest not held do nothing";
    take.uid = 0x50;
    model.onGuildTreasureTake(take);
    EXPECT_EQ(model.treasures[0]->status(), 1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(gained, (std::vector<std::vector<std::uint64_t>>{{0x10001F5}}));

    // After a logout any version is taken again.
    model.Logout();
    EXPECT_TRUE(model.treasures.empty());
    list.ver = 0;
    model.onGuildTreasureList(list);
    // The count staying at 1 also shows that emptying the chests on logout raises no change.
    EXPECT_EQ(changes, 1) << "version 0 is the one held after a logout";
    EXPECT_EQ(model._treasureVer, 0u);
}

TEST_F(GuildModelTest, BuildRepliesRefuseOrRaiseTheDonationOfTheGuildItself) {
    std::vector<int> donated;
    model.donateSignal->AddListener([&](int type) { donated.push_back(type); });
    std::vector<std::pair<int, int>> builds;
    model.ports.gwBuild = [&](int id, int type) { builds.emplace_back(id, type); };
    struct Case {
        std::uint32_t result, type, id;
        int message;
    };
    // Result 0 is success: id 2 shows 433, while id 0 shows nothing and is the donation. The
    // refusals 3, 2 and 1 show their message and reach neither the port nor the signal. A message
    // of 0 means that none is expected.
    const Case cases[] = {{3, 1, 0, 350}, {2, 2, 0, 10}, {1, 1, 0, 11}, {0, 3, 2, 433}, {0, 2, 0, 0}};
    for (const Case& c : cases) {
        PB::S_Guild_Build_0x4A0 reply;
        reply.result = c.result;
        reply.type = c.type;
        reply.id = c.id;
        messages.clear();
        model.OnGuildBuild(reply);
        EXPECT_EQ(messages, c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.result;
    }
    // The port gets the id first and the type second, the reverse of their order in the cases.
    EXPECT_EQ(builds, (std::vector<std::pair<int, int>>{{2, 3}, {0, 2}}));
    EXPECT_EQ(donated, (std::vector<int>{2})) << "only a build of id 0 is a donation";
}

TEST_F(GuildModelTest, OnlyTheRaidsGrantedBattleStartsAndAWinLeavesTheTeamsReward) {
    std::vector<std::vector<int>> started;
    std::function<void(bool)> exit;
    model.ports.startPveBattle = [&](std::vector<int> legions, const PB::S_Battle_Request_0x210&,
                                     std::function<void(bool)> onExit) {
        started.push_back(legions);
        exit = std::move(onExit);
        return true;
    };
    std::vector<std::vector<std::uint64_t>> shown;
    model.ports.showTrialRewards = [&](std::vector<std::uint64_t> items, std::function<void()>) {
        shown.push_back(items);
    };
    PB::S_Battle_Request_0x210 request;
    request.para = {2001, 2002};
    // Two of these carry result 1, so a granted request alone does not start a battle here.
    for (const auto& [type, result] : {std::pair{20u, 0u}, {54u, 1u}, {60u, 1u}}) {
        request.battleSys = type;
        request.result = result;
        model.OnBattleRequest(request);
    }
    // A trial battle without a row for the next level starts nothing.
    request.battleSys = GuildModel::kTrialType;
    request.result = 1;
    model.OnBattleRequest(request);
    EXPECT_TRUE(started.empty());

    // The result is still the 1 set above, so this request counts as granted.
    request.battleSys = GuildModel::kRaidType;
    model.raidIsGold = false;
    model.OnBattleRequest(request);
    ASSERT_EQ(started, (std::vector<std::vector<int>>{{2001, 2002}}));
    // Calling an empty std::function would throw, so the test stops here if the port was not given
    // the exit step.
    ASSERT_TRUE(exit);
    exit(false);
    model.RaidViewShow();
    EXPECT_TRUE(shown.empty()) << "a lost raid has no reward";
    // The same exit step is called again, now as a win. That leaves a reward waiting, the first
    // show takes it and the second finds none, so it appears once.
    exit(true);
    model.RaidViewShow();
    model.RaidViewShow();
    // The demo's constant 203 is absent here: the silver team's count is 0.
    EXPECT_EQ(shown, (std::vector<std::vector<std::uint64_t>>{{GuildModel::kRaidRewardItem}}));
}

TEST_F(GuildModelTest, TheGuildMailOpensOnceADayFromTheMailLevelInAGuildAboveLevelOne) {
    Engine::GameObject* root = Engine::GameObject::Create("GuildMailTest");
    auto* config = root->AddComponent<Core::ConfigManager>();
    const auto bundle = Core::Testing::BundleBuilder()
                            .Table("const_vars", Core::Testing::Rows(Core::Testing::Const(1230, {10, 30})))
                            .Asset();
    config->assetLoader = [bundle](const std::string& name, bool, auto callback) { callback(name, bundle); };
    config->Initialize();
    // SetUp has already started the model without a config, so it is stopped, given the table and
    // started again.
    model.Cleanup();
    model.cm = config;
    model.Initialize();
    int mails = 0;
    bool realName = false;
    model.ports.openGuildMail = [&] { ++mails; };
    // The gate answers true only for action 1. Its panel then takes over and neither the mail
    // window nor a message follows, which the -1 in the cases stands for.
    model.ports.realNameGate = [&](int action) { return action == 1 && realName; };

    struct Case {
        const char* what;
        bool realName;
        std::uint32_t sentToday;
        int accountLevel;
        std::uint32_t guildLevel;
        int message; // 0: the mail window opens
    };
    // Element 1 of {10, 30} is 30, so account level 30 opens the mail and 29 does not. A too low
    // account level and a guild of level 1 share message 1454.
    const Case cases[] = {
        {"open", false, 0, 30, 2, 0},
        {"the real-name panel first", true, 0, 30, 2, -1},
        {"sent today", false, 1, 30, 2, 1451},
        {"below element 1 of the constant", false, 0, 29, 2, 1454},
        {"a guild of level 1", false, 0, 30, 1, 1454},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One above the version held, so the record of every case is taken and its guild level
        // counts.
        model.OnGuildInfo(Record(model.ver + 1, {{kOwn, 1, 3}}, c.guildLevel));
        realName = c.realName;
        user->Account.isSendMailGuild = c.sentToday;
        user->Account.level = c.accountLevel;
        messages.clear();
        mails = 0;
        model.BroadcastMail();
        EXPECT_EQ(mails, c.message == 0 ? 1 : 0);
        EXPECT_EQ(messages, c.message > 0 ? std::vector<int>{c.message} : std::vector<int>{});
    }
    // The model lets go of the config before the object carrying it is destroyed, and is started
    // again so that TearDown finds it running.
    model.Cleanup();
    model.cm = nullptr;
    model.Initialize();
    Engine::Object::DestroyImmediate(root);
}

} // namespace
} // namespace Vek::Module::Guild
