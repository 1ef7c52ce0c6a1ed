// The guild-war service against recorded requests: the entry handshake, the build
// levels, the camps' status words and the deployment maps, the red point, the sign-up
// and the result's rows.

#include "GuildWarTestKit.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "guild/war/model/GWResult.h"
#include "guild/war/model/GWSignal.h"
#include "proto/C_GuildWar_Enter_0x850.h"
#include "proto/S_GuildWar_CardBuy_0x868.h"
#include "proto/S_GuildWar_Enter_0x850.h"
#include "proto/S_GuildWar_SignUp_0x862.h"
#include "proto/S_GuildWar_StatusChange_0x852.h"
#include "proto/S_GuildWar_Status_0x851.h"
#include "proto/S_Guild_OutpostChallenge_0x4A2.h"
#include "proto/S_Guild_OutpostPraise_0x4A3.h"
#include "proto/S_Guild_Outpost_0x4A1.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

// Hands replies to the guild-war service, mostly by calling its handlers directly, and checks what
// comes out: the model's fields, the frames recorded by the sender, the menus opened and closed,
// the messages and the signals. Where the request queue matters, a test also pumps the packets and
// acknowledges the written frame before it replies. The fixture's state is new for each test but
// lasts through a table of cases, so the loops reset what they depend on. The signals are static
// and outlast a test, so each listener added here is removed again.
PB::S_GuildWar_Enter_0x850 EnterReply(std::uint32_t result, std::uint32_t type) {
    PB::S_GuildWar_Enter_0x850 reply;
    reply.result = result;
    reply.type = type;
    return reply;
}

class GuildWarServiceTest : public GuildWarFixture {
protected:
    // Decodes the sent 0x850 frames in sending order, so back() is the type of the latest entry
    // request.
    std::vector<std::uint32_t> EnterTypes() const {
        std::vector<std::uint32_t> types;
        for (const auto& frame : sender.frames)
            if (frame.opcode == 0x850) {
                PB::C_GuildWar_Enter_0x850 request;
                EXPECT_TRUE(PB::Decode(request, frame.body));
                types.push_back(request.type);
            }
        return types;
    }
    int enters = 0;
    // The listener captures this, so the destructor must take it off before the fixture is gone.
    // The counter is declared first and is therefore initialised before the hook can touch it.
    Engine::ListenerId enterHook = GWSignal::enterSignal.AddListener([this] { ++enters; });
    ~GuildWarServiceTest() override { GWSignal::enterSignal.RemoveListener(enterHook); }
};

TEST_F(GuildWarServiceTest, BuildTotalsGiveLevelAndExperienceWithTheTopLevelBeyondAllSteps) {
    // Steps of 100, 200 and 400.
    const std::vector<int> steps{100, 200, 400};
    // Each step is paid off in turn and the rest is the experience: 699 - 100 - 200 leaves 399,
    // one short of the third step, so level 2. At 700 that step is paid too, and from there on the
    // experience stays 0, even for 5000.
    struct Case {
        int total, level, exp;
    } const cases[] = {{0, 0, 0},   {99, 0, 99},   {100, 1, 0}, {150, 1, 50},
                       {300, 2, 0}, {699, 2, 399}, {700, 3, 0}, {5000, 3, 0}};
    for (const Case& c : cases) {
        const auto [level, exp] = GuildWarService::caculateLevel(steps, c.total);
        EXPECT_EQ(level, c.level) << c.total;
        EXPECT_EQ(exp, c.exp) << c.total;
    }
    // With no steps there is no level to climb and the total is not shown as experience.
    EXPECT_EQ(GuildWarService::caculateLevel({}, 10), (std::pair<int, int>{0, 0}));
}

TEST_F(GuildWarServiceTest, BuildLevelsGoToTheOwnSidesBuildCampsAndSurviveARebuild) {
    // Before the camps exist the total is kept and applied once they are built.
    EXPECT_EQ(service.SetExp(1, 150), 0);
    // The side is set before the camps are built, and the kept total of 150 then lands on camp 22
    // as level 1 with 50 left over, not on camp 6.
    service.Model().side = 1;
    service.writeInitData();
    EXPECT_EQ(service.Model().Camp(22)->buildLevel, 1);
    EXPECT_EQ(service.Model().Camp(22)->exp, 50);
    EXPECT_EQ(service.Model().Camp(6)->buildLevel, 0) << "the other side's record is not the own";
    // The return value is the gain over the total known so far, 350 - 150 = 200; the very first
    // total above counted as no gain.
    EXPECT_EQ(service.SetExp(1, 350), 200);
    EXPECT_TRUE(service.Model().Camp(22)->isUpdated);
    EXPECT_EQ(service.Model().Camp(22)->buildLevel, 2);
    // Build camps carry the descriptions of their levels.
    EXPECT_EQ(service.Model().Camp(5)->description, (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(GuildWarServiceTest, EnterAnswersByResultAndTypeOpenTheMapOnceThenRefresh) {
    JoinGuild(4, 3);
    // EnterReply takes the result first and then the type, so this is result 0 with type 1.
    service.onGuildWarEnter(EnterReply(0, 1));
    EXPECT_TRUE(opened.empty()) << "a war header does not open the map";
    service.onGuildWarEnter(EnterReply(1, 1));
    EXPECT_EQ(opened, (std::vector<int>{204}));
    EXPECT_TRUE(service.isInCity);
    EXPECT_EQ(service.Model().redCampDic.size(), 16u);
    EXPECT_EQ(service.Model().myGuild, "Oak");
    // The map is already open, so this reply raises enterSignal and does not open menu 204 a
    // second time.
    service.onGuildWarEnter(EnterReply(1, 0));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(enters, 1);
    // Type 2 with result 0 answers a leave and clears isInCity.
    service.onGuildWarEnter(EnterReply(0, 2));
    EXPECT_FALSE(service.isInCity);
    service.onGuildWarEnter(EnterReply(2, 0));
    EXPECT_EQ(messages, (std::vector<int>{486}));
    // The leave above has cleared the flag; it is set again by hand so that result 100 can be seen
    // to clear it.
    service.isInCity = true;
    service.onGuildWarEnter(EnterReply(100, 0));
    EXPECT_FALSE(service.isInCity);
}

TEST_F(GuildWarServiceTest, AMapTheWindowManagerClosedWithoutItsLeaveOpensAgainOnTheNextEntry) {
    JoinGuild(4, 3);
    service.onGuildWarEnter(EnterReply(1, 1));
    ASSERT_EQ(opened, (std::vector<int>{204}));
    // While it shows, an entry only refreshes it.
    service.onGuildWarEnter(EnterReply(1, 0));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(enters, 1);
    // Closed by the window manager (the way back to the home city), no leave was sent.
    mapOpen = false;
    // The first entry set isInCity and no leave has cleared it, so that flag alone cannot decide
    // whether to refresh or open. The enter count stays at 1 because opening the map does not
    // raise enterSignal.
    service.onGuildWarEnter(EnterReply(1, 0));
    EXPECT_EQ(opened, (std::vector<int>{204, 204}));
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(service.isInCity);
}

TEST_F(GuildWarServiceTest, TheGuildButtonEntersInFullFirstAndInTheBattleElseLightly) {
    struct Case {
        int state, enterStatus;
        // Type 1 is the full entry and 0 the light one. A set enterStatus asks for the full one,
        // and so does state 4 without it; the two rows for state 5 differ in enterStatus alone.
        std::uint32_t type;
    } const cases[] = {{0, 1, 1}, {1, 0, 0}, {3, 0, 0}, {4, 0, 1}, {5, 1, 1}, {5, 0, 0}};
    for (const Case& c : cases) {
        // Old frames are dropped so that back() cannot be the request of an earlier case.
        sender.frames.clear();
        service.Model().guildState = c.state;
        service.enterStatus = c.enterStatus;
        service.checkOpenMenu();
        packets.Update();
        ASSERT_FALSE(sender.frames.empty()) << c.state;
        EXPECT_EQ(EnterTypes().back(), c.type) << c.state << " " << c.enterStatus;
        // The acknowledgement names the written frame by id, opcode and generation, so all three
        // are read from the frame just sent.
        packets.OnSendOK(sender.frames.back().id, sender.frames.back().opcode,
                         sender.frames.back().generation);
        // The reply ends the wait.
        packets.Update();
        service.onGuildWarEnter(EnterReply(1, c.type));
    }
}

TEST_F(GuildWarServiceTest, TheWarHeaderUnpacksItsWords) {
    PB::S_GuildWar_Enter_0x850 header = EnterReply(0, 1);
    header.side(1);
    // The closing separator is cut off while the one between server and guild stays.
    header.opponent(std::string("S2%Azure%"));
    // The low four bits are the level, bit 4 the win status and the bits from 5 up the enemy's
    // faction: 2 + 16 + 96 = 114 unpacks to 2, 1 and 3.
    header.level(2 | (1 << 4) | (3 << 5));
    // Two four-bit counts, attacks in the low one and kills above it: 4 + 32 = 36.
    header.count(4 | (2 << 4));
    // Bit 0 tells whether the result reward was collected; each higher set bit adds its own
    // position to alreadyGetList, here 9 and 31. Bit 31 needs the unsigned literal.
    header.rewards(1 | (1u << 31) | (1u << 9));
    // Each card word holds three four-bit counts, from the lowest: guild, personal, cards held. So
    // 0x123 reads as 3, 2 and 1. The last word, 0x201, belongs to card 7, and its 2 becomes
    // raidBuffNum.
    header.cards = {0x123, 0, 0, 0, 0, 0, 0x201};
    service.onGuildWarEnter(header);
    const GWModel& model = service.Model();
    EXPECT_EQ(model.side, 1);
    EXPECT_EQ(model.enemyGuild, "S2%Azure");
    EXPECT_EQ(model.level, 2);
    EXPECT_EQ(model.winStatus, 1);
    EXPECT_EQ(model.enemyFaction, 3);
    EXPECT_EQ(model.lavelAttackCount, 4);
    EXPECT_EQ(model.laveKillNum, 2);
    EXPECT_EQ(model.attackStatus, 1);
    EXPECT_EQ(model.resultReward, 1);
    EXPECT_EQ(model.alreadyGetList, (std::vector<int>{9, 31}));
    ASSERT_EQ(model.cardList.size(), 7u);
    EXPECT_EQ(model.cardList[0].laveGuildNum, 3);
    EXPECT_EQ(model.cardList[0].lavePersonalNum, 2);
    EXPECT_EQ(model.cardList[0].laveCardNum, 1);
    EXPECT_EQ(model.raidBuffNum, 2);
    EXPECT_EQ(model.buffArray[5], 7);
}

TEST_F(GuildWarServiceTest, StatusWordsPlaceDefendersAndFillTheDeploymentMaps) {
    JoinGuild(4, 3);
    PB::S_GuildWar_Status_0x851 status;
    // The own player on slot 1 of camp 10 (front), a member on slot 0 of camp 3 (rear),
    // and one on an unknown camp.
    status.players.push_back(Member(kOwn, 0, 1 | (10 << 3)));
    // The low three bits are the slot and the bits above them the camp, so 3 << 3 = 24 means slot
    // 0 of camp 3.
    status.players.push_back(Member(600, 0, 0 | (3 << 3)));
    // Camp 40 does not exist; the entry must be passed over without reaching the deployment map.
    status.players.push_back(Member(601, 0, 0 | (40 << 3)));
    // The first hero word has more packed above its low byte, 101 + 768 = 869, and must arrive
    // whole, not cut down to 101.
    status.players[1].heroes = {101 | 3u << 8, 103};
    // One word for each camp, starting with camp 1. The low bits mark living slots, so 0x3 gives
    // two alive; bit 8 marks slot 0 as exposed, so 0x101 is one defender both living and exposed.
    status.alive = {0x3, 0, 0x101};
    service.onGuildWarStatus(status);
    const GWModel& model = service.Model();
    EXPECT_EQ(model.Camp(10)->playerList[1]->player->playerId, kOwn);
    EXPECT_EQ(model.Camp(3)->playerList[0]->player->heros, (std::vector<std::uint32_t>{101 | 3u << 8, 103}))
        << "a defender keeps its hero words";
    EXPECT_EQ(model.myFrontCityId, 10);
    EXPECT_EQ(model.rearDic.at(600).guardId, 3);
    EXPECT_FALSE(model.frontDic.contains(601));
    EXPECT_EQ(model.Camp(1)->aliveNum, 2);
    EXPECT_EQ(model.Camp(2)->aliveNum, 0);
    EXPECT_EQ(model.Camp(3)->playerList[0]->exposeState, 1);
    // No entry reply was handled in this test: the status message itself opened the map.
    EXPECT_EQ(opened, (std::vector<int>{204}));

    // Taking the own player off slot 1 of camp 10 (bit 11), asked by this client.
    service.Model().guildState = Deploying;
    service.Model().revertPlayerId = static_cast<int>(kOwn);
    // Starting at -1 keeps a signal that was not raised apart from one carrying 0. The deploy
    // signal carries a player id, the change signal a camp id.
    int deployed = -1, changed = -1;
    const auto deployHook = GWSignal::deploySignal.AddListener([&deployed](int id) { deployed = id; });
    const auto changeHook = GWSignal::changeSignal.AddListener([&changed](int id) { changed = id; });
    PB::S_GuildWar_StatusChange_0x852 off;
    // Slot 1 from bit 1, camp 10 from bit 4 and the removal flag in bit 11: 2 + 160 + 2048 = 2210.
    // Bit 0, the living flag, is clear.
    off.alive = (1u << 1) | (10u << 4) | (1u << 11);
    service.onGuildWarStatusChange(off);
    EXPECT_FALSE(model.Camp(10)->playerList[1]->player);
    EXPECT_EQ(model.myFrontCityId, 0);
    EXPECT_EQ(deployed, static_cast<int>(kOwn));
    EXPECT_EQ(changed, 10);
    EXPECT_EQ(closed, (std::vector<int>{207}));
    // A new living, exposed defender on slot 0 of blue camp 20 is a rear one of side 1 only.
    PB::S_GuildWar_StatusChange_0x852 on;
    // Bit 0 says living, camp 20 starts at bit 4 and bit 12 says exposed: 1 + 320 + 4096 = 4417.
    on.alive = 1u | (0u << 1) | (20u << 4) | (1u << 12);
    // The status word carries no player id, so a new defender comes with a player record of its
    // own.
    on.player = std::make_unique<PB::CommonPlayerInfo>(Member(700, 0));
    on.player->name(std::string());
    on.player->heroes = {102};
    service.onGuildWarStatusChange(on);
    EXPECT_EQ(model.Camp(20)->aliveNum, 1);
    EXPECT_EQ(model.Camp(20)->playerList[0]->player->heros, (std::vector<std::uint32_t>{102}));
    EXPECT_EQ(model.Camp(20)->playerList[0]->exposeState, 1);
    EXPECT_FALSE(model.rearDic.contains(700)) << "camp 20 is not a camp of side 0";
    EXPECT_EQ(deployed, 700);
    // Both listeners write to locals of this test, so they must go before those do.
    GWSignal::deploySignal.RemoveListener(deployHook);
    GWSignal::changeSignal.RemoveListener(changeHook);
}

TEST_F(GuildWarServiceTest, RedPointFollowsStateJobAndGuildLevel) {
    struct Case {
        std::uint32_t level, job;
        int state;
        bool mole, signUp;
    } const cases[] = {{4, 3, 1, true, true},
                       {4, 1, 1, false, false},
                       {3, 3, 1, false, false},
                       {4, 3, 0, false, false},
                       {4, 3, 2, false, false}};
    for (const Case& c : cases) {
        JoinGuild(c.level, c.job);
        // The flag starts as the opposite of what is expected, so a stateChange() that leaves it
        // alone fails the case.
        service.Model().isMole = !c.mole;
        service.Model().signUp = false;
        service.stateChange(c.state);
        EXPECT_EQ(service.Model().isMole, c.mole) << c.level << " " << c.job << " " << c.state;
        if (c.level > 3) {
            EXPECT_EQ(service.Model().signUp, c.signUp) << c.job << " " << c.state;
        }
    }
    // In the battle: attacks left, or a due reward.
    JoinGuild(4, 0);
    // The state is written straight into the model, so that updateRedPoint() alone works out the
    // flag.
    service.Model().guildState = Battle;
    // With attackStatus at 0 the attacks give no reason for the point, which leaves reward 14 as
    // the only one; once 14 is in alreadyGetList, the point goes out.
    service.Model().attackStatus = 0;
    service.Model().rewardList = {14};
    service.updateRedPoint();
    EXPECT_TRUE(service.Model().isMole);
    service.Model().alreadyGetList = {14};
    service.updateRedPoint();
    EXPECT_FALSE(service.Model().isMole);
    // After the war: the result reward not yet collected.
    service.Model().guildState = Ended;
    // Here 0 means not yet collected, so the point lights up again although reward 14 is already
    // taken.
    service.Model().resultReward = 0;
    service.updateRedPoint();
    EXPECT_TRUE(service.Model().isMole);
}

TEST_F(GuildWarServiceTest, ASignUpMovesTheStateToSignedUpAndRefusalsShowTheirMessage) {
    JoinGuild(4, 3);
    service.stateChange(SignUpOpen);
    // A score other than 0 is planted so that its reset by the accepted sign-up can be seen.
    service.Model().redScore = 7;
    PB::S_GuildWar_SignUp_0x862 reply;
    reply.result = 0;
    service.onApply(reply);
    EXPECT_EQ(service.Model().guildState, SignedUp);
    EXPECT_EQ(service.Model().redScore, 0);
    for (const auto& [result, message] :
         std::vector<std::pair<std::uint32_t, int>>{{1, 412}, {2, 438}, {5, 445}}) {
        reply.result = result;
        service.onApply(reply);
        EXPECT_EQ(messages.back(), message);
    }
}

TEST_F(GuildWarServiceTest, CardRepliesChangeOnlyTheirCardAndABuyIsAlwaysHeard) {
    PB::S_GuildWar_Enter_0x850 header = EnterReply(0, 1);
    // Card 1 starts with guild count 2 and personal count 1; the guild count is read again at the
    // end to prove that no other card's reply touched it.
    header.cards = {0x12, 0, 0, 0, 0, 0, 0};
    service.onGuildWarEnter(header);
    int bought = 0;
    const auto hook = GWSignal::cardBuy.AddListener([&bought](int id) { bought = id; });
    PB::S_GuildWar_CardBuy_0x868 buy;
    buy.result = 0;
    buy.id = 7;
    // Packed like the low two counts of a card word: 1 + 48 = 49, guild count 1 and personal count
    // 3.
    buy.buyCount(1 | (3 << 4));
    buy.newCount(2);
    service.onGuildWarCardBuy(buy);
    EXPECT_EQ(service.Model().cardList[6].laveGuildNum, 1);
    EXPECT_EQ(service.Model().cardList[6].lavePersonalNum, 3);
    EXPECT_EQ(service.Model().raidBuffNum, 2);
    EXPECT_EQ(bought, 7);
    // An unknown id changes no card, yet the signal still goes out with that id, so a listener
    // must not take it as an index without checking.
    buy.id = 9; // no such card
    service.onGuildWarCardBuy(buy);
    EXPECT_EQ(bought, 9);
    EXPECT_EQ(service.Model().cardList[0].laveGuildNum, 2);
    buy.result = 4;
    service.onGuildWarCardBuy(buy);
    EXPECT_EQ(messages.back(), 752);
    GWSignal::cardBuy.RemoveListener(hook);
}

TEST_F(GuildWarServiceTest, OutpostRequestsWaitForRepliesThatOpenTheDefenderWindowOrRaiseTheirResult) {
    std::vector<int> window;
    // Replaces the port that would open the window and keeps its arguments. The reply's values all
    // differ, so two swapped arguments would show.
    service.ports.openOutpost = [&window](int id, std::uint32_t playerId, int wins, int losses, int flowers) {
        window = {id, static_cast<int>(playerId), wins, losses, flowers};
    };
    std::vector<int> praised, challenged;
    const auto praiseHook = GWSignal::praiseSignal.AddListener([&praised](int r) { praised.push_back(r); });
    const auto challengeHook =
        GWSignal::challengeSignal.AddListener([&challenged](int r) { challenged.push_back(r); });
    // A reply as the server sends it, after the request it answers was written.
    auto reply = [this](auto message) {
        // The order matters: the first Update() sends the queued request, without which back()
        // would not be its frame; the written frame is acknowledged; only then does the reply
        // arrive, and the last Update() lets the queue move on.
        packets.Update();
        packets.OnSendOK(sender.frames.back().id, sender.frames.back().opcode,
                         sender.frames.back().generation);
        packets.Handle(Core::SocketId::Main,
                       Core::NetObject{std::make_shared<decltype(message)>(std::move(message)), nullptr});
        packets.Update();
    };
    service.SendGuildOutpos(3);
    PB::S_Guild_Outpost_0x4A1 outpost;
    outpost.id = 3;
    outpost.playerId = 77;
    outpost.wins = 4;
    outpost.losses = 1;
    outpost.flowers = 2;
    reply(std::move(outpost));
    EXPECT_EQ(window, (std::vector<int>{3, 77, 4, 1, 2}));
    service.SendOutpostPraise(3);
    PB::S_Guild_OutpostPraise_0x4A3 praise;
    praise.result = 0;
    praise.id = 3;
    reply(std::move(praise));
    service.SendOutpostChallenge(3);
    PB::S_Guild_OutpostChallenge_0x4A2 challenge;
    // Result and id differ on purpose: the signal must carry the 2, not the 3. A result other than
    // 0 is passed on to the listener as well.
    challenge.result = 2;
    challenge.id = 3;
    reply(std::move(challenge));
    EXPECT_EQ(Sent(0x4A1), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(Sent(0x4A3), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(Sent(0x4A2), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(praised, (std::vector<int>{0}));
    EXPECT_EQ(challenged, (std::vector<int>{2}));
    GWSignal::praiseSignal.RemoveListener(praiseHook);
    GWSignal::challengeSignal.RemoveListener(challengeHook);
}

TEST_F(GuildWarServiceTest, TheEndOfACampAttackClosesTheDefenderWindow) {
    service.Cleanup();
    // The signal is swapped between Cleanup() and Initialize() so that the service starts up with
    // the new one and listens to it.
    service.battleExitSignal = std::make_shared<Battle::BattleExitSignal>();
    service.Initialize();
    // Type 21 is some other battle and must close nothing; a single entry after both dispatches
    // proves it.
    for (const int type : {21, GuildWarService::kGuildWarBattle}) {
        Battle::BattleVO battle;
        battle.battleType = type;
        service.battleExitSignal->Dispatch(battle);
    }
    EXPECT_EQ(closed, (std::vector<int>{GuildWarService::kPlayerMenu}));
}

class GuildWarConstantsTest : public GuildWarFixture {
protected:
    // GoogleTest runs the constructor before SetUp(), so these rows are in place when the base
    // fixture sets itself up.
    GuildWarConstantsTest() {
        constants.push_back(Const(491, {3, 9}));
        constants.push_back(Const(492, {5}));
        constants.push_back(Const(495, {}));
        constants.push_back(Const(481, {}, {"Mon 10:00", "Tue"}));
    }
};

TEST_F(GuildWarConstantsTest, EachWarConstantReadsTheFirstValueOfItsOwnRow) {
    struct Case {
        // Each reader is held as a member pointer, so one loop can call them all on the same
        // service. The 500 for totalScore does not come from the rows added above but from the
        // base fixture.
        const char* name;
        int (GuildWarService::*read)();
        int expected;
    } const cases[] = {
        {"totalScore", &GuildWarService::totalScore, 500},
        {"AttackCount", &GuildWarService::AttackCount, 3},
        {"killCount", &GuildWarService::killCount, 5},
        // An empty row and a missing row read as 0.
        {"buildCount", &GuildWarService::buildCount, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((service.*c.read)(), c.expected);
    }
    EXPECT_EQ(service.applyTime(), "Mon 10:00");
    EXPECT_EQ(service.readyTime(), "");
    // A value with a comma in it comes back whole and is not split.
    EXPECT_EQ(service.battleTime(), "a,b");
}

TEST_F(GuildWarServiceTest, TheResultPicksRowsAndBreaksTiesByTheOwnResultOnBothSides) {
    struct Case {
        // The points decide first: the last row loses 9 to 30 although its winStatus is 0. Only on
        // equal points does winStatus count, with 0 a win and 1 a loss, whichever side is the own.
        int side, blue, red, winStatus;
        bool win;
        int scoreRow, resultRow;
    } const cases[] = {
        {0, 120, 95, 0, true, 1120, 2000}, // side 0's points are in blueScore
        {1, 50, 50, 0, true, 1050, 2000},  // a tie won by side 1
        {1, 50, 50, 1, false, 1050, 2001}, // a tie lost by side 1
        {0, 50, 50, 1, false, 1050, 2001}, // a tie lost by side 0
        {0, 9, 30, 0, false, 1000, 2001},
    };
    for (const Case& c : cases) {
        GWModel& model = service.Model();
        model.side = c.side;
        model.blueScore = c.blue;
        model.redScore = c.red;
        model.winStatus = c.winStatus;
        model.myGuild = "Own";
        model.enemyGuild = "S2%Foe";
        const GWResult result = GWResult::Of(model);
        EXPECT_EQ(result.win, c.win) << c.side << " " << c.blue << " " << c.red;
        // The row is not simply 1000 plus the points: 50 gives 1050 and 120 gives 1120, but 9
        // against 30 stays at 1000.
        EXPECT_EQ(result.ScoreRow(), c.scoreRow);
        EXPECT_EQ(result.ResultRow(), c.resultRow);
        // The red pair is side 0's guild with its points.
        // The opponent is named by its server and guild, as the map names it.
        EXPECT_EQ(result.redName, c.side == 0 ? "Own" : "S2.Foe");
        EXPECT_EQ(result.blueName, c.side == 0 ? "S2.Foe" : "Own");
        // The colours cross over: the model keeps side 0's points in blueScore, while the result
        // shows side 0 as red. That holds for both own sides, so the expected value does not
        // depend on c.side.
        EXPECT_EQ(result.redScore, c.blue);
    }
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
