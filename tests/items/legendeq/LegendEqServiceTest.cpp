// The legend equipment service: the boss state from the info, purchase and day update,
// the sweep's items split into battles, the boss battle started only for its own type
// and a known boss, the stage replies' messages, the copies sent with a step, and the
// home-city bubble.

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeq/LegendEqService.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_LegendBoss_Fight_0x196.h"
#include "proto/C_Legend_Step_0x513.h"
#include "proto/Codec.h"
#include "proto/HeroConfig.h"
#include "proto/RequestTable.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_LegendBoss_BuyCount_0x198.h"
#include "proto/S_LegendBoss_FightResult_0x197.h"
#include "proto/S_LegendBoss_Fight_0x196.h"
#include "proto/S_LegendBoss_Info_0x195.h"
#include "proto/S_Legend_Enchant_0x512.h"
#include "proto/S_Legend_Refine_0x517.h"
#include "tests/items/legendeq/LegendEqTestKit.h"
#include "tests/net/NetTestKit.h"

namespace Vek::Module::LegendEquip::Testing {
namespace {

// A test hands a reply struct straight to a handler of the service, then reads the model, the
// frames kept by the recording sender and the vectors filled by the ports. Requests take the
// longer way through a PacketManager, so they are checked as encoded bytes and not as the structs
// the service built.
class LegendEqServiceTest : public LegendEqFixture {
protected:
    void SetUp() override {
        LegendEqFixture::SetUp();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        // The packet manager, the configuration and these ports are in place before Initialize
        // runs as the last step, so whatever the service does from then on already reaches the
        // recording lambdas.
        service.packetManager = &packets;
        service.manager = &manager;
        service.ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        service.ports.openMenu = [this](int menu) { opened.push_back(menu); };
        service.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        // The flag is read at the moment of the call, so a test can close the boss menu after
        // SetUp by changing bossMenuOpen.
        service.ports.menuUnlocked = [this](int) { return bossMenuOpen; };
        service.ports.cityBubble = [this](int structure, int menu, const std::string& asset, int) {
            bubbles.push_back({structure, menu, asset});
        };
        // The battle is recorded as its enemy list and boss number and no battle object is made;
        // the returned null is what the service gets back.
        service.ports.createBattle = [this](const std::vector<int>& enemies, int boss,
                                            const PB::S_Battle_Request_0x210&) {
            battles.push_back({enemies, boss});
            return nullptr;
        };
        service.Initialize();
    }
    // Cleanup comes before the base teardown, while the manager the service points to and the
    // vectors its ports write to still exist.
    void TearDown() override {
        service.Cleanup();
        LegendEqFixture::TearDown();
    }
    // Returns the messages of one opcode in the order they were sent. A frame that does not decode
    // fails the test but is still added, so the size counts frames sent. The frames pile up over a
    // test: a second call also returns what the first one did.
    template <class M>
    std::vector<M> Sent(int opcode) const {
        std::vector<M> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode != opcode) continue;
            M message;
            EXPECT_TRUE(PB::Decode(message, frame.body));
            out.push_back(std::move(message));
        }
        return out;
    }
    // The third value is a packed word and not a plain count: its lower 16 bits are the tries
    // bought today and the bits above are the tries added.
    void Info(std::uint32_t boss, std::uint32_t used, std::uint32_t buyCount) {
        PB::S_LegendBoss_Info_0x195 info;
        info.boss = boss;
        info.num = used;
        info.buyCount = buyCount;
        service.onLegendBossInfo(info);
    }
    // Copies share the hero id 103 and differ by uid alone, which is what a step request has to
    // tell them apart by.
    static std::shared_ptr<Hero::HeroInfo> Copy(std::uint32_t uid) {
        auto hero = std::make_shared<Hero::HeroInfo>();
        PB::HeroConfig row;
        row.id(kHero);
        hero->heroVO = std::make_unique<Hero::HeroVO>(row);
        hero->heroVO->uid(uid);
        return hero;
    }
    struct Bubble {
        int structure, menu;
        std::string asset;
    };

    // Members are destroyed in reverse order, so the service goes before the packet manager, and
    // the packet manager before the sockets, flow, login and sender it was given pointers to.
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    LegendEqService service;
    LeBossModel& model = manager.model();
    bool bossMenuOpen = true;
    std::vector<int> sysmsgs, opened, closed;
    std::vector<Bubble> bubbles;
    std::vector<std::pair<std::vector<int>, int>> battles;
};

// The word 0x00020003 splits into 2 added and 3 bought. Boss 1002 is the last one beaten, so the
// next row of the table, 1003, becomes the open one.
TEST_F(LegendEqServiceTest, TheInfoSplitsTheCountWordAndRecountsTheTriesLeft) {
    Info(1002, 4, 0x00020003u);
    EXPECT_EQ(model.today_buyed_num, 3);
    EXPECT_EQ(model.ticket_add_num, 2);
    EXPECT_EQ(model.lave_num, 6) << "5 free + 2 added + 3 bought - 4 used";
    EXPECT_EQ(model.passed_id, 1002);
    EXPECT_EQ(model.openId, 1003);
    ASSERT_FALSE(bubbles.empty());
    EXPECT_EQ(bubbles.back().menu, LegendEqService::kBossInfoMenu);
    EXPECT_EQ(bubbles.back().asset, LegendEqService::kBossBubble);
}

TEST_F(LegendEqServiceTest, ASweepResultSplitsItsItemsIntoBattlesAtEveryZeroWord) {
    // The request goes out before its reply is handed in, and the reply below sets no field
    // telling a sweep from a fight; the won-fight test does the same with Fight.
    service.sendLegendBossInfo(1001, 3, LegendEqService::Sweep);
    const auto sent = Sent<PB::C_LegendBoss_Fight_0x196>(0x196);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 3u);
    PB::S_LegendBoss_FightResult_0x197 result;
    result.boss = 1001;
    result.num(3);
    result.win = 0;
    // An item word holds the item id in its lower 16 bits and the count above them: a is 50 of
    // item 2, b is 1 of item 2001, c is 7 of item 2002.
    const std::uint64_t a = 2 | (50u << 16), b = 2001 | (1u << 16), c = 2002 | (7u << 16);
    // A zero word ends one battle and starts the next, so two zeros make three battles. The second
    // zero is the last word, and the battle after it stays as an empty list instead of being
    // dropped, in the ids and in the counts alike.
    result.items = {a, b, 0, c, 0};
    service.onLegendBossFightResult(result);
    using Lists = std::vector<std::vector<std::uint32_t>>;
    EXPECT_EQ(model.leboss_wipeItemIds, (Lists{{2, 2001}, {2002}, {}}));
    EXPECT_EQ(model.leboss_wipeItemNums, (Lists{{50, 1}, {7}, {}}));
    EXPECT_EQ(model.used_num, 3);
    EXPECT_EQ(opened, std::vector<int>{LegendEqService::kWipeMenu});
    EXPECT_EQ(model.passed_id, 0) << "a sweep does not move the progress";
}

// A win value of 0 means won and 1 means lost. The lost reply comes first, on a model with an old
// sweep in it, so it shows the sweep lists being cleared without the progress or the result signal
// moving.
TEST_F(LegendEqServiceTest, AWonFightMovesTheProgressAndALostOneOnlyEmptiesTheSweeps) {
    int results = 0;
    const Engine::Subscription listener(&model.equipBossResultSiganl,
                                        model.equipBossResultSiganl.AddListener([&] { ++results; }));
    model.leboss_wipeItemIds = {{1}};
    service.sendLegendBossInfo(1001, 0, LegendEqService::Fight);
    PB::S_LegendBoss_FightResult_0x197 lost;
    lost.boss = 1001;
    lost.win = 1;
    service.onLegendBossFightResult(lost);
    EXPECT_TRUE(model.leboss_wipeItemIds.empty());
    EXPECT_EQ(model.passed_id, 0);
    EXPECT_EQ(results, 0);
    PB::S_LegendBoss_FightResult_0x197 won;
    won.boss = 1001;
    won.win = 0;
    won.num(1);
    service.onLegendBossFightResult(won);
    EXPECT_EQ(model.passed_id, 1001);
    EXPECT_EQ(model.openId, 1002);
    // 5 free tries less the 1 that the won reply reports as used; nothing was added or bought.
    EXPECT_EQ(model.lave_num, 4);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(opened.empty());
}

// Four of the five requests are turned away, for another battle system, a result of 0, an empty
// parameter list and a boss id without a row. The last one passes even though its boss opens at
// level 20.
TEST_F(LegendEqServiceTest, OnlyALegendBossRequestForAKnownBossStartsABattle) {
    const struct {
        std::uint32_t battleSys, result;
        std::vector<std::uint32_t> para;
    } cases[] = {{9, 1, {1001}}, {16, 0, {1001}}, {16, 1, {}}, {16, 1, {4242}}, {16, 1, {2002}}};
    for (const auto& c : cases) {
        PB::S_Battle_Request_0x210 request;
        request.battleSys = c.battleSys;
        request.result = c.result;
        request.para = c.para;
        service.OnBattleRequest(request);
    }
    ASSERT_EQ(battles.size(), 1u);
    // These come from the row of boss 2002: 1001 is its troop id, which happens to equal the id of
    // another boss, and 201 is its boss number.
    EXPECT_EQ(battles[0].first, std::vector<int>{1001});
    EXPECT_EQ(battles[0].second, 201);
}

// Entry 19 counts from zero, so the list needs 20 entries. With 19 of them the 4 tries left by the
// info (5 free - 1 used) stay as they are.
TEST_F(LegendEqServiceTest, TheDayUpdateTakesEntry19AndAShorterListChangesNothing) {
    Info(0, 1, 0);
    std::vector<std::uint64_t> data(19, 0);
    service.HandlePassday(data);
    EXPECT_EQ(model.lave_num, 4);
    data.resize(20, 0);
    // The purchases are the upper half of this word, 2, while in the info's word they are the
    // lower half.
    data[19] = 0x00020007u;
    service.HandlePassday(data);
    EXPECT_EQ(model.lave_num, 7);
    EXPECT_EQ(model.today_buyed_num, 2);
}

TEST_F(LegendEqServiceTest, APurchaseClosesItsWindowOrShowsWhyItFailed) {
    int bought = 0;
    const Engine::Subscription listener(&model.equipBossBuyCountSignal,
                                        model.equipBossBuyCountSignal.AddListener([&] { ++bought; }));
    PB::S_LegendBoss_BuyCount_0x198 reply;
    // Three failures give two messages, so one of the codes is passed over silently. The signal
    // count of 1 at the end also shows that no failure was announced as a purchase.
    for (const std::uint32_t result : {2u, 1u, 9u}) {
        reply.result = result;
        service.onLegendBossBuyCount(reply);
    }
    EXPECT_EQ(sysmsgs, (std::vector<int>{14, 406}));
    reply.result = 0;
    reply.buyCount = 2;
    service.onLegendBossBuyCount(reply);
    // 5 free tries + 2 bought, with none used.
    EXPECT_EQ(model.lave_num, 7);
    EXPECT_EQ(closed, std::vector<int>{LegendEqService::kBuyMenu});
    EXPECT_EQ(bought, 1);
}

// Copies are counted after duplicates are dropped: a, a, b are two copies and satisfy a need of 2,
// while a, a are one and are refused with a message and no second request.
TEST_F(LegendEqServiceTest, AStepSendsEachCopyOnceAndRefusesTooFew) {
    const auto a = Copy(7001), b = Copy(7002);
    service.onCSHeroLegendStep(7000, {a, a, b}, 2);
    const auto sent = Sent<PB::C_Legend_Step_0x513>(0x513);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].heroUids, (std::vector<std::uint32_t>{7001, 7002}));
    service.onCSHeroLegendStep(7000, {a, a}, 2);
    EXPECT_EQ(Sent<PB::C_Legend_Step_0x513>(0x513).size(), 1u);
    EXPECT_EQ(sysmsgs, std::vector<int>{LegendEqService::kShortMessage});
}

TEST_F(LegendEqServiceTest, StageRepliesShowTheirMessagesAndARefineRemembersTheElement) {
    PB::S_Legend_Enchant_0x512 forge;
    // Six results lead to four messages in this order, so two of the codes show nothing.
    for (const std::uint32_t result : {0u, 2u, 3u, 4u, 5u, 6u}) {
        forge.result = result;
        service.onHeroLegendEnchant(forge);
    }
    EXPECT_EQ(sysmsgs, (std::vector<int>{5, 640, 8, 641}));
    sysmsgs.clear();
    PB::S_Legend_Refine_0x517 refine;
    refine.result = 1;
    refine.pos = 4;
    service.onHeroLegendRefine(refine);
    // The reply counts elements from 1 and the manager from 0, so position 4 is kept as 3.
    EXPECT_EQ(manager.refinePos(), 3);
    refine.result = 0;
    service.onHeroLegendRefine(refine);
    // Of the two refine replies, one shows message 7 and the other shows nothing.
    EXPECT_EQ(sysmsgs, std::vector<int>{7});
}

// With a dungeon open and 2 challenges left, one bubble is shown and it is the dungeon's, although
// the boss menu is open too.
TEST_F(LegendEqServiceTest, TheBubbleShowsTheDungeonFirstAndTheBossOnlyWithItsMenuOpen) {
    service.ports.trialDupOpen = [] { return true; };
    service.ports.trialDupChallenges = [] { return 2; };
    service.checkBuddle();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0].menu, LegendEqService::kTrialDupSelectMenu);
    EXPECT_EQ(bubbles[0].asset, LegendEqService::kTrialDupBubble);
    service.ports.trialDupChallenges = [] { return 0; };
    bossMenuOpen = false;
    bubbles.clear();
    service.checkBuddle();
    ASSERT_EQ(bubbles.size(), 1u);
    // With neither to show, the port is still called once with an empty asset, which is how an
    // earlier bubble gets taken away.
    EXPECT_EQ(bubbles[0].asset, "");
}

} // namespace
} // namespace Vek::Module::LegendEquip::Testing
