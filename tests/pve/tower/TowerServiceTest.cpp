// The tower service: the level and card words as the server packs them, the floor-pass
// flag, the count-down, the floors and rewards of the tables, the battle request's
// guards, and the home-city entry when the tower closes.

#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Tower_Battle_0x972.h"
#include "proto/S_Tower_BuySkillCard_0x974.h"
#include "proto/S_Tower_LevelInfo_0x971.h"
#include "proto/S_Tower_LevelReward_0x973.h"
#include "proto/S_Tower_LoginInfo_0x970.h"
#include "pve/tower/TowerService.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace Vek::Module {
namespace {

namespace PB = Core::PB;

// Feeds server messages straight into the service's handlers and records what it asks of the
// outside through its ports. The tables hold thirty floors of type 2 and one boss, 201, and no
// window or network is needed.
class TowerServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.towerLevelConfigSet = std::make_shared<TowerLevelTable>();
        service.towerBossConfigSet = std::make_shared<TowerBossTable>();
        service.towerCardConfigSet = std::make_shared<TowerCardTable>();
        service.constVarsConfigSet = std::make_shared<Core::ConstVarsTable>();
        for (int level = 1; level <= 30; ++level) AddLevel(2, level);
        TowerBossConfig boss;
        boss.bossId(201);
        boss.legionIds = {1001};
        boss.optionalIds = {7, 8};
        boss.cardIds = {1, 2, 3};
        service.towerBossConfigSet->Add(201, std::move(boss));
        // The test keeps its own shared pointer to the user data, so both sides see one object.
        service.userData = user;
        service.ports.makeItem = [this](std::uint64_t word) { return factory.MakeItem(word); };
        service.ports.openMenu = [this](int menu) { opened.push_back(menu); };
        service.ports.hideCityMenu = [this](int menu) { hidden.push_back(menu); };
        service.ports.showCityMenu = [this](int menu) { shown.push_back(menu); };
        service.ports.cityBubble = [this](int structure, int menu, const std::string& asset, int) {
            bubbles.emplace_back(structure, menu, asset);
        };
        // Stands in for the reward popup: it notes the number of items and keeps the close
        // callback, so a test decides when the popup closes.
        service.ports.openRewardList = [this](std::vector<Inventory::ItemPtr> items,
                                              std::function<void()> closed) {
            popups.push_back(items.size());
            onClosed = std::move(closed);
        };
        // Runs once tables, user data and ports are all in place; TearDown pairs it with Cleanup.
        service.Initialize();
    }
    void TearDown() override { service.Cleanup(); }

    // The row is filed under a key made of type and level, the same pair it carries itself.
    void AddLevel(int type, int level) {
        TowerLevelConfig row;
        row.type(type);
        row.level(level);
        service.towerLevelConfigSet->Add(TowerLevelKey(type, level), std::move(row));
    }
    // The word packs floor and difficulty, and card packs the bought cards and the one in use;
    // boss and kit stay the same throughout.
    void LevelInfo(std::uint32_t word, std::uint32_t card = 0) {
        PB::S_Tower_LevelInfo_0x971 message;
        message.currentLevel = word;
        message.bossId = 201;
        message.kit = 40;
        message.skillCard = card;
        service.OnLevelInfo(message);
    }
    void Buy(std::uint32_t result, std::optional<std::uint32_t> position) {
        PB::S_Tower_BuySkillCard_0x974 message;
        message.result = result;
        // Without a position the field is left unset, which differs from sending a 0.
        if (position) message.skillCard(*position);
        service.OnBuySkillCard(message);
    }

    TowerService service;
    // Refers into the service, so it has to be declared after it.
    TowerModel& model = service.model();
    Inventory::ItemFactory factory;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::vector<int> opened, hidden, shown;
    std::vector<std::tuple<int, int, std::string>> bubbles;
    std::vector<std::size_t> popups;
    std::function<void()> onClosed;
};

TEST_F(TowerServiceTest, LevelAndCardWordsUnpack) {
    // In 0x53 the upper part is floor 5 and the low 4 bits are difficulty 3. In 0x205 the low byte
    // 0b101 holds the bought positions and the 2 above it is the card in use.
    LevelInfo(0x53, 0x205);
    EXPECT_EQ(model.level, 5u);
    EXPECT_EQ(model.difficulty, 3u);
    EXPECT_EQ(model.cardIdx, 2u) << "card in use at position 2";
    EXPECT_EQ(model.cardBit, 0b101u) << "positions 1 and 3 bought";
    EXPECT_EQ(EncodeLevelWord(2, 5), 0x52u) << "floor 5 at difficulty 2";
}

TEST_F(TowerServiceTest, FloorPassIsSetOnlyByAHigherFloor) {
    LevelInfo(0x50);
    EXPECT_TRUE(model.isLevelPass) << "from floor 0 to 5";
    const struct {
        // Each case starts from the floor the one before it left, so their order matters: 5 to 5
        // is no pass, 5 to 6 is one, and 6 down to 4 is none.
        std::uint32_t word;
        bool pass;
    } cases[] = {{0x52, false}, {0x60, true}, {0x41, false}};
    for (const auto& c : cases) {
        LevelInfo(c.word);
        EXPECT_EQ(model.isLevelPass, c.pass) << std::hex << c.word;
    }
}

TEST_F(TowerServiceTest, TheFirstLevelInfoOpensTheWindowLaterOnesSignal) {
    std::vector<bool> passes;
    // The signal is shared beyond this test and the listener captures a local vector, so it must
    // be removed before the vector goes.
    const auto id = TowerSignal::towerLevelPass.AddListener([&passes](bool pass) { passes.push_back(pass); });
    // The request makes the next level info open the window. The reply 0x10 does that without a
    // signal, and 0x20, going from floor 1 to 2, signals a pass instead of opening a second
    // window.
    service.SendTowerLevelInfo();
    LevelInfo(0x10);
    LevelInfo(0x20);
    TowerSignal::towerLevelPass.RemoveListener(id);
    EXPECT_EQ(opened, std::vector<int>{TowerService::kTowerMenu});
    EXPECT_EQ(passes, std::vector<bool>{true});
    ASSERT_FALSE(bubbles.empty());
    EXPECT_EQ(std::get<2>(bubbles.back()), "") << "entering clears the bubble";
}

TEST_F(TowerServiceTest, TheCountDownStopsOneStepAfterZero) {
    std::vector<std::uint32_t> steps;
    model.OnLeftTime = [&steps](std::uint32_t elapsed) { steps.push_back(elapsed); };
    // Five elapsed against three left ends at 0 instead of wrapping the unsigned number. That step
    // still reports its time and returns true; only the following one returns false, and it
    // reports nothing.
    model.leftTime = 3;
    EXPECT_TRUE(model.OnLeftTimeCounter(5));
    EXPECT_EQ(model.leftTime, 0u);
    EXPECT_FALSE(model.OnLeftTimeCounter(1)) << "the next step unsubscribes";
    EXPECT_EQ(steps, std::vector<std::uint32_t>{5});
}

TEST_F(TowerServiceTest, TheTopFloorIsTheHighestRowOfTheType) {
    EXPECT_EQ(service.GetMaxTowerLevel(2), 30);
    // A type without rows gives 0, not an error.
    EXPECT_EQ(service.GetMaxTowerLevel(3), 0);
}

TEST_F(TowerServiceTest, RewardsByLordLevelTakeTheLastQualifyingSegment) {
    // Segments are split by #, and the number before $ is the lord level they start at. Level 15
    // reaches 10 but not 20 and gets item 100; level 25 reaches both and the later one wins,
    // without adding the two up. Level 5 reaches neither, so there is no result. Text without a $
    // holds for any level, as at level 1 here, and | separates its items.
    const std::string text = "10$100,5#20$101,6";
    EXPECT_EQ(RewardsForLevel(text, 15), (std::vector<TowerItemNum>{{100, 5}}));
    EXPECT_EQ(RewardsForLevel(text, 25), (std::vector<TowerItemNum>{{101, 6}}));
    EXPECT_FALSE(RewardsForLevel(text, 5));
    EXPECT_EQ(RewardsForLevel("100,5|101,6", 1), (std::vector<TowerItemNum>{{100, 5}, {101, 6}}));
    EXPECT_FALSE(RewardsForLevel("", 99));
}

TEST_F(TowerServiceTest, LoginInfoKeepsTheEntryByTheTowersState) {
    PB::S_Tower_LoginInfo_0x970 open;
    open.type = 2;
    open.leftTime(600);
    // Floor 3 of 30, which is why the bubble is wanted while the tower is open.
    open.currentLevel(0x30);
    service.OnLoginInfo(open);
    EXPECT_EQ(shown, std::vector<int>{TowerService::kTowerMenu});
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(std::get<2>(bubbles[0]), TowerService::kBubble) << "floors are left to climb";
    PB::S_Tower_LoginInfo_0x970 closed;
    // Type 0 means closed: the entry is hidden and the bubble cleared, even though the floor word
    // is the same as before.
    closed.type = 0;
    closed.currentLevel(0x30);
    service.OnLoginInfo(closed);
    EXPECT_EQ(hidden, std::vector<int>{TowerService::kTowerMenu});
    EXPECT_EQ(std::get<2>(bubbles.back()), "");
}

TEST_F(TowerServiceTest, AClosedTowerReplyHidesTheEntry) {
    model.type = 2;
    PB::S_Tower_Battle_0x972 reply;
    // Result 0 leaves the entry alone; result 1 is the reply of a closed tower and also resets the
    // type held in the model.
    reply.result = 0;
    service.OnBattleReply(reply);
    EXPECT_TRUE(hidden.empty());
    reply.result = 1;
    service.OnBattleReply(reply);
    EXPECT_EQ(model.type, 0u);
    EXPECT_EQ(hidden, std::vector<int>{TowerService::kTowerMenu}) << "not un-hidden";
    EXPECT_TRUE(shown.empty());
    ASSERT_FALSE(bubbles.empty());
    EXPECT_EQ(std::get<2>(bubbles.back()), "");
}

TEST_F(TowerServiceTest, ABoughtCardOutsideTheEightPositionsIsIgnored) {
    std::vector<int> uses;
    const auto id = TowerSignal::cardUse.AddListener([&uses](int card) { uses.push_back(card); });
    // Position p sets bit p - 1, so 3 gives 0b100. The later calls change nothing: 9 and 40 lie
    // outside the eight positions, result 1 is a refusal, and the last has no position.
    Buy(0, 3);
    Buy(0, 9);
    Buy(0, 40);
    Buy(1, 2);
    Buy(0, std::nullopt);
    TowerSignal::cardUse.RemoveListener(id);
    EXPECT_EQ(uses, std::vector<int>{3});
    EXPECT_EQ(model.cardIdx, 3u);
    EXPECT_EQ(model.cardBit, 0b100u);
}

TEST_F(TowerServiceTest, ALevelRewardOpensThePopupWhoseCloseSignalsOnce) {
    int closes = 0;
    const auto id = TowerSignal::towerRewardClose.AddListener([&closes] { ++closes; });
    PB::S_Tower_LevelReward_0x973 reward;
    // An empty reward must not open a popup, as the player would have nothing to close.
    service.OnLevelReward(reward);
    EXPECT_TRUE(popups.empty()) << "no items, no popup";
    reward.items = {(5ull << 16) | 2, (1ull << 16) | 3};
    service.OnLevelReward(reward);
    ASSERT_EQ(popups, std::vector<std::size_t>{2});
    // Plays the player closing the popup; the signal comes from this callback and not from the
    // opening.
    onClosed();
    TowerSignal::towerRewardClose.RemoveListener(id);
    EXPECT_EQ(closes, 1);
}

// The window manager brings the tower window back from its back stack when the battle
// screen closes; the service opening it as well would stack a second copy on top.
TEST_F(TowerServiceTest, RewardsOfARunningBattleWaitForItsExit) {
    model.isInBattle = true;
    PB::S_Tower_LevelReward_0x973 reward;
    reward.items = {(5ull << 16) | 2};
    service.OnLevelReward(reward);
    EXPECT_TRUE(popups.empty()) << "the battle screen would drop the popup";
    // Leaving the battle shows the rewards that were held back and empties the store, so a second
    // exit finds nothing to show.
    service.OnTowerBattleExit();
    EXPECT_FALSE(model.isInBattle);
    EXPECT_TRUE(opened.empty()) << "the service reopened a window itself";
    EXPECT_EQ(popups, std::vector<std::size_t>{1});
    service.OnTowerBattleExit();
    EXPECT_EQ(popups.size(), 1u) << "shown once";
}

TEST_F(TowerServiceTest, ABattleRequestWithoutUsableParametersStartsNothing) {
    // In turn: no values, a boss without its second value, a second value of 0, one of 3 where the
    // boss row lists two optionalIds, and a boss missing from the table. The battle flag must stay
    // down for each, since a raised one would hold back later rewards.
    const std::vector<std::vector<std::uint32_t>> cases = {{}, {201}, {201, 0}, {201, 3}, {999, 1}};
    for (const auto& para : cases) {
        PB::S_Battle_Request_0x210 request;
        request.battleSys = TowerService::kBattleType;
        request.result = 1;
        request.para = para;
        service.OnBattleRequest(request);
        EXPECT_FALSE(model.isInBattle) << para.size();
    }
}

TEST_F(TowerServiceTest, TheDailyResetSetsTheKitFromEntry27) {
    int changes = 0;
    const auto id = TowerSignal::towerKitChange.AddListener([&changes] { ++changes; });
    // Twenty-seven values end at index 26, so this message has no entry 27 and must be passed over
    // without a signal. The 28 values below are the shortest list that has one.
    service.OnPassDay(std::vector<std::uint64_t>(27, 9));
    std::vector<std::uint64_t> day(28, 0);
    day[27] = 55;
    service.OnPassDay(day);
    TowerSignal::towerKitChange.RemoveListener(id);
    EXPECT_EQ(model.kit, 55u);
    EXPECT_EQ(changes, 1);
}

TEST_F(TowerServiceTest, RankProgressCountsAnUnbeatenFloorAsThePreviousFinished) {
    // 0x40 is floor 4 with difficulty 0, nothing beaten there yet, so the progress is floor 3 at
    // the top difficulty. 0x42 has difficulty 2 beaten on floor 4 itself. 0x10 is an unbeaten
    // first floor with none below it, hence no progress.
    const TowerProgress floor3 = ProgressOf(0x40);
    EXPECT_FALSE(floor3.none);
    EXPECT_EQ(floor3.floor, 3u);
    EXPECT_EQ(floor3.difficulty, TowerModel::UNPARALLELED);
    const TowerProgress floor4 = ProgressOf(0x42);
    EXPECT_EQ(floor4.floor, 4u);
    EXPECT_EQ(floor4.difficulty, 2u);
    EXPECT_TRUE(ProgressOf(0x10).none);
}

} // namespace
} // namespace Vek::Module
