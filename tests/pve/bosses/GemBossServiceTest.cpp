// The gem boss service: the roster read from the server's status words, the unlock chain
// of victories, results that stop at an unknown boss, the battle of a named difficulty,
// the day's attempts, and rewards that wait for the battle screen's exit.

#include "battle/core/record/BattleVO.h"
#include "items/core/ItemFactory.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GemBoss_FightResult_0x182.h"
#include "proto/S_GemBoss_Fight_0x181.h"
#include "proto/S_GemBoss_Info_0x180.h"
#include "pve/bosses/GemBossService.h"

#include <gtest/gtest.h>

namespace Vek::Module::GemBoss {
namespace {

namespace PB = Core::PB;

// Feeds the service packed status and result words and checks the roster, the signals and the port
// calls that follow. SetUp builds a table of three bosses, with recording lambdas for ports and
// listeners on the static signals. Info creates the roster, and the results, battle requests and
// day updates then act on it, so a test that uses the roster calls Info first. Victories change
// attempts, difficulty and unlocks, while reward windows depend on whether a battle is still
// running.
class GemBossServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.gemBossConfigSet = std::make_shared<GemBossTable>();
        // Added out of order: the roster runs by ascending id.
        AddRow(3, 3);
        // Boss 1 gets four difficulties and the others three, so the highest valid index is 3 for
        // boss 1 and 2 for bosses 2 and 3.
        AddRow(1, 4);
        AddRow(2, 3);
        service.ports.makeItem = [this](std::uint64_t word) { return factory.MakeItem(word); };
        service.ports.openItemGet = [this](std::vector<Inventory::ItemPtr> items) {
            shown.push_back(items.size());
        };
        service.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        // The port hands back the fixture's own battle object, so a test can later call the exit
        // callback the service placed on it.
        service.ports.createBattle = [this](const std::vector<int>& enemies, int boss,
                                            const PB::S_Battle_Request_0x210&) {
            battles.push_back({enemies, boss});
            return battle;
        };
        // The listeners copy the id at once instead of keeping the pointer, so the recorded lists
        // stay valid if the roster is rebuilt.
        listeners.emplace_back(&GemBossSignal::gemBossPassSignal,
                               GemBossSignal::gemBossPassSignal.AddListener(
                                   [this](GemBossVO* vo) { passed.push_back(vo->id); }));
        listeners.emplace_back(&GemBossSignal::gemBossUnLockSignal,
                               GemBossSignal::gemBossUnLockSignal.AddListener(
                                   [this](GemBossVO* vo) { unlocked.push_back(vo->id); }));
        listeners.emplace_back(&GemBossSignal::fightCountChange,
                               GemBossSignal::fightCountChange.AddListener([this] { ++countChanges; }));
        listeners.emplace_back(&GemBossSignal::gemBossInitSignal,
                               GemBossSignal::gemBossInitSignal.AddListener([this] { ++inits; }));
        service.Initialize();
    }
    void TearDown() override {
        // Listeners capture this and the signals are static, so they must be removed before the
        // fixture goes away.
        for (Engine::Subscription& listener : listeners) listener.Remove();
        service.Cleanup();
    }

    // The four lists run in parallel, indexed by difficulty from 0. For id 1 and d = 2 the row
    // gets open level 20, troops "1002,2001" and real boss id 102, which the battle test expects
    // back.
    void AddRow(int id, int difficulties) {
        GemBossConfig row;
        row.id(id);
        row.name("Boss " + std::to_string(id));
        for (int d = 0; d < difficulties; ++d) {
            row.openLevels.push_back(10 * d);
            row.troopIdStrs.push_back(std::to_string(1000 + d) + "," + std::to_string(2000 + id));
            row.realBossIds.push_back(100 * id + d);
            row.difficultyName.push_back("D" + std::to_string(d));
        }
        service.gemBossConfigSet->Add(id, std::move(row));
    }
    // Status words go by roster position: the first belongs to the boss with the lowest id. The
    // low 8 bits hold the attempts and the bits above them the highest difficulty; open is how
    // many bosses are unlocked.
    void Info(std::vector<std::uint32_t> status, std::uint32_t open) {
        PB::S_GemBoss_Info_0x180 message;
        message.bossStatus = std::move(status);
        message.bossOpen = open;
        service.OnInfo(message);
    }
    // Here each word carries the boss id in its low 8 bits and the difficulty index above them,
    // unlike a status word. A win of 0 is a victory.
    void Result(std::vector<std::uint32_t> words, std::uint32_t win, std::vector<std::uint64_t> items = {}) {
        PB::S_GemBoss_FightResult_0x182 message;
        message.boss = std::move(words);
        message.win = win;
        message.items = std::move(items);
        service.OnFightResult(message);
    }
    // Dereferences without a null check, so the roster must already hold this id.
    const GemBossVO& Boss(int id) { return *service.GetGemBossVO(id); }

    struct Started {
        std::vector<int> enemies;
        int boss = 0;
    };
    GemBossService service;
    Inventory::ItemFactory factory;
    std::shared_ptr<Battle::BattleVO> battle = std::make_shared<Battle::BattleVO>();
    std::vector<Started> battles;
    std::vector<std::size_t> shown;
    std::vector<int> closed, passed, unlocked;
    int countChanges = 0, inits = 0;
    std::vector<Engine::Subscription> listeners;
};

TEST_F(GemBossServiceTest, TheInfoBuildsTheRosterInIdOrder) {
    // 0x0203 reads as 3 attempts and difficulty 2, and 0x0100 as 0 attempts and difficulty 1. Boss
    // 3 stays locked although boss 2 has difficulty 1, because the open count of 2 decides the
    // unlocks here.
    Info({0x0203, 0x0100}, 2);
    ASSERT_EQ(service.Model().vos.size(), 3u);
    EXPECT_EQ(Boss(1).passTimes, 3) << "only the low 8 bits count as attempts";
    EXPECT_EQ(Boss(1).maxDifficulty, 2);
    EXPECT_EQ(Boss(1).nextId, 2);
    EXPECT_EQ(Boss(2).maxDifficulty, 1);
    EXPECT_EQ(Boss(3).nextId, 3) << "the last boss holds its own id";
    EXPECT_TRUE(Boss(2).isUnLock);
    EXPECT_FALSE(Boss(3).isUnLock);
    EXPECT_EQ(Boss(3).passTimes, 0) << "a boss without its status word reads 0";
    EXPECT_EQ(Boss(3).maxDifficulty, 0);
    EXPECT_EQ(service.GetMaxCanFightCount(), 2);
    EXPECT_EQ(service.GetPassFightCount(), 1) << "boss 1 was taken on today";
    EXPECT_EQ(inits, 1);
    // A second info replaces the earlier state instead of adding to it, so both counts fall back
    // to 0.
    Info({}, 0);
    EXPECT_EQ(service.GetMaxCanFightCount(), 0);
    EXPECT_EQ(service.GetPassFightCount(), 0);
}

TEST_F(GemBossServiceTest, AVictoryRaisesTheDifficultyAndUnlocksTheNextBoss) {
    Info({0, 0, 0}, 1);
    // Word 0x0001 is boss 1 at difficulty 0. Winning raises its highest difficulty to 0 + 1 and
    // opens boss 2, which had been locked by the open count of 1.
    Result({0x0001}, 0, {2 | (5u << 16)});
    EXPECT_EQ(Boss(1).passTimes, 1);
    EXPECT_EQ(Boss(1).maxDifficulty, 1);
    EXPECT_TRUE(Boss(2).isUnLock);
    EXPECT_EQ(passed, (std::vector<int>{1}));
    EXPECT_EQ(unlocked, (std::vector<int>{2}));
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(shown, (std::vector<std::size_t>{1}));
    // The last difficulty stays the highest; the last boss unlocks nothing.
    Info({0x0300, 0, 0x0200}, 3);
    // Boss 1 wins at index 3, its last, so 3 + 1 is held at 3; boss 3 is likewise held at 2. Boss
    // 2 is already open, so no second unlock is signalled for it.
    Result({0x0301, 0x0203}, 0);
    EXPECT_EQ(Boss(1).maxDifficulty, 3);
    EXPECT_EQ(Boss(3).maxDifficulty, 2);
    EXPECT_EQ(unlocked, (std::vector<int>{2}));
    EXPECT_EQ(shown.size(), 1u) << "a result without reward words opens no window";
}

TEST_F(GemBossServiceTest, ResultsStopAtAnUnknownBossAndDefeatsChangeNothing) {
    Info({0, 0, 0}, 1);
    // The id 9 is not in the table. Reading stops there, before the count signal and the reward
    // window, yet the change to boss 1 is not rolled back.
    Result({0x0001, 0x0009, 0x0002}, 0, {2 | (5u << 16)});
    EXPECT_EQ(Boss(1).passTimes, 1) << "the words before the unknown one stay applied";
    EXPECT_EQ(Boss(2).passTimes, 0) << "the words after it are not read";
    EXPECT_EQ(countChanges, 0);
    EXPECT_TRUE(shown.empty());
    Result({0x0102}, 1, {2 | (5u << 16)});
    EXPECT_EQ(Boss(2).passTimes, 0);
    EXPECT_EQ(Boss(2).maxDifficulty, 0);
    EXPECT_EQ(countChanges, 1) << "a defeat still counts as a result";
    EXPECT_EQ(shown, (std::vector<std::size_t>{1})) << "and still shows its reward words";
}

TEST_F(GemBossServiceTest, TheBattleOfTheNamedDifficultyStarts) {
    Info({0, 0, 0}, 3);
    struct Case {
        std::uint32_t sys, result;
        std::vector<std::uint32_t> para;
        bool starts;
        std::vector<int> enemies;
        int boss;
    };
    // In the first row 0x0201 means boss 1 at difficulty 2. The rows after it each break one
    // condition: a difficulty out of range, an unknown boss, no parameter, a result other than 1,
    // and another battle system.
    const Case cases[] = {
        {6, 1, {0x0201}, true, {1002, 2001}, 102},
        {6, 1, {0x0302}, false, {}, 0}, // boss 2 has three difficulties
        {6, 1, {0x0009}, false, {}, 0},
        {6, 1, {}, false, {}, 0},
        {6, 0, {0x0001}, false, {}, 0},
        {9, 1, {0x0001}, false, {}, 0},
    };
    for (const Case& c : cases) {
        // Cleared per case, so a battle from an earlier row cannot satisfy the size check.
        battles.clear();
        PB::S_Battle_Request_0x210 request;
        request.battleSys = c.sys;
        request.result = c.result;
        request.para = c.para;
        service.OnBattleRequest(request);
        // A fatal check is needed here, since battles[0] is read next and would be out of bounds
        // on an empty list.
        ASSERT_EQ(battles.size(), c.starts ? 1u : 0u) << c.sys << " " << (c.para.empty() ? 0 : c.para[0]);
        if (!c.starts) continue;
        EXPECT_EQ(battles[0].enemies, c.enemies);
        EXPECT_EQ(battles[0].boss, c.boss);
    }
}

TEST_F(GemBossServiceTest, RewardsOfABattleWaitForItsExit) {
    Info({0, 0, 0}, 1);
    PB::S_Battle_Request_0x210 request;
    request.battleSys = 6;
    request.result = 1;
    request.para = {0x0001};
    // Starting the battle first is what makes the result's rewards wait; without a battle the same
    // kind of result opens its window at once.
    service.OnBattleRequest(request);
    Result({0x0001}, 0, {2 | (5u << 16), 3 | (1u << 16)});
    EXPECT_TRUE(shown.empty()) << "the battle screen would drop the window";
    // Calling an empty std::function would throw, so the test stops here if no callback was set.
    ASSERT_TRUE(battle->OnBattleExit);
    battle->OnBattleExit();
    EXPECT_EQ(shown, (std::vector<std::size_t>{2}));
}

TEST_F(GemBossServiceTest, TheAcceptedFightClosesTheInfoWindow) {
    Info({0, 0, 0}, 1);
    PB::S_GemBoss_Fight_0x181 reply;
    // Boss 0 marks the get-all reply, which leaves the window open even though its result was not
    // set to a refusal.
    reply.boss = 0;
    service.OnFight(reply);
    reply.boss = 0x0101;
    reply.result = 3;
    service.OnFight(reply);
    EXPECT_TRUE(closed.empty()) << "the get-all reply and a refusal close nothing";
    reply.result = 0;
    service.OnFight(reply);
    EXPECT_EQ(closed, (std::vector<int>{24}));
}

TEST_F(GemBossServiceTest, TheDayGivesEveryBossItsAttempts) {
    Info({0x0101, 0x0001, 0}, 3);
    // The single-element list must not signal a roster refresh either: the final inits of 2 covers
    // the info and the two-element update alone.
    service.OnPassDay({7});
    EXPECT_EQ(Boss(1).passTimes, 1) << "a list of one element changes nothing";
    service.OnPassDay({7, 0xFFFFFFFF00000000ull});
    EXPECT_EQ(Boss(1).passTimes, 0);
    EXPECT_EQ(Boss(2).passTimes, 0);
    EXPECT_EQ(Boss(1).maxDifficulty, 1) << "difficulties stay";
    EXPECT_TRUE(Boss(3).isUnLock);
    EXPECT_EQ(inits, 2);
}

TEST(GemBossTroops, TheTextGivesTheLegionsInOrder) {
    // Empty text must give an empty list, not one legion with id 0.
    EXPECT_EQ(GetTroopId(""), std::vector<int>{});
    EXPECT_EQ(GetTroopId("1001"), std::vector<int>{1001});
    EXPECT_EQ(GetTroopId("1001,1002,7"), (std::vector<int>{1001, 1002, 7}));
}

} // namespace
} // namespace Vek::Module::GemBoss
