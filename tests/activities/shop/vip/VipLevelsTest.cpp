// The level queries and the VIP-plus thresholds and progress.

#include "VipTestKit.h"

namespace Vek::Module::Vip::Testing {
namespace {

// Adds the VIP-plus tables to the base fixture. Row 1922 lists the total top-up at which each gap
// group starts, and the gaps of the chosen group are added up from the cycle's start to give the
// box thresholds.
class VipLevelsTest : public VipFixture {
protected:
    void SetUp() override {
        VipFixture::SetUp();
        // Top VIP level 3 needs 300; group 0 (keys 1-4) from 0, group 1 (keys 11-14) from 1000.
        SetConst(1922, {0, 1000});
        const std::pair<int, int> gaps[] = {{0, 10},   {1, 20},   {2, 30},   {3, 40},
                                            {10, 100}, {11, 100}, {12, 100}, {13, 100}};
        for (auto [id, gap] : gaps) AddGap(id, gap);
    }
    void AddGap(int id, int gap) {
        VipPlusConfig row;
        row.Id(id);
        row.gapNum(gap);
        // The table key is one higher than the row's id, so id 0 lies under key 1 and id 10, the
        // first of group 1, under key 11.
        service._vipPlusConfigSet->Add(id + 1, std::move(row));
    }
    std::pair<int, int> Progress(int nowExp) {
        // Starts at a value no box has, so an index left unwritten would show up in the
        // comparison.
        int index = 99;
        const int value = service.CalculateVipPlusProgress(nowExp, index);
        return {value, index};
    }
};

TEST_F(VipLevelsTest, LevelQueriesClampToTheTable) {
    EXPECT_EQ(service.MaxVipLevel(), 3);
    // Levels outside 0 to 3 get the nearest row: -3 gives level 0 and 8 gives level 3.
    EXPECT_EQ(service.GetVIPConfig(-3)->level(), 0);
    EXPECT_EQ(service.GetVIPConfig(8)->level(), 3);
    EXPECT_EQ(service.CurrentLevelVIPConfig()->level(), 2);
    user->Account.vip = 3;
    EXPECT_EQ(service.NextVipLevel(), 3);
    EXPECT_EQ(service.NextLevelVIPConfig()->level(), 3);
    // With an empty table the top level falls back to 0 and the privilege keys are a null pointer,
    // which callers have to check for.
    service.vipConfigSet = std::make_shared<VipConfigSet>();
    EXPECT_EQ(service.MaxVipLevel(), 0);
    EXPECT_EQ(service.VIPPrivilegeKeys(), nullptr);
}

TEST_F(VipLevelsTest, GapGroupFollowsTheTotalTopup) {
    // The start of a group is inclusive: 999 still belongs to group 0, and 1000 is the first total
    // in group 1.
    user->Account.totalTopup = 999;
    EXPECT_EQ(service.VipPlusGaps(), (std::vector<int>{10, 20, 30, 40}));
    user->Account.totalTopup = 1000;
    EXPECT_EQ(service.VipPlusGaps(), (std::vector<int>{100, 100, 100, 100}));
}

TEST_F(VipLevelsTest, ProgressAtBelowAndBeyondEachThreshold) {
    // Cycle start 300 (the top row); thresholds 310, 330, 360, 400.
    struct Case {
        int exp, value, index;
    };
    // The boxes sit at 100, 330, 561 and 856 on the bar, and values between them are interpolated
    // and cut to whole numbers. For 311, one of the 20 points of the second gap is done: 100 + 230
    // * 1 / 20 = 111.5, so 111. The index is the last box reached, -1 before the first, and beyond
    // 400 the bar stays full.
    const Case cases[] = {
        {300, 0, -1},  {305, 50, -1}, {309, 90, -1}, {310, 100, 0}, {311, 111, 0}, {329, 318, 0},
        {330, 330, 1}, {359, 553, 1}, {360, 561, 2}, {399, 848, 2}, {400, 856, 3}, {5000, 856, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Progress(c.exp), std::make_pair(c.value, c.index)) << c.exp;
    EXPECT_EQ(service.VipPlusBoxThreshold(0), 310);
    EXPECT_EQ(service.VipPlusBoxThreshold(3), 400);
}

TEST_F(VipLevelsTest, CycleStartsAtTheServersExperienceWhenHigher) {
    // 350 beats the top row's 300, so the first box moves to 350 + 10 = 360.
    service.Model().vipPlusExp = 350;
    EXPECT_EQ(service.VipPlusStarExp(), 350);
    EXPECT_EQ(Progress(360), std::make_pair(100, 0));
}

TEST_F(VipLevelsTest, ShortGroupAndZeroGapNeitherReadPastTheEndNorDivideByZero) {
    service._vipPlusConfigSet = std::make_shared<VipPlusConfigSet>();
    AddGap(0, 10);
    AddGap(1, 0);
    // Thresholds 310, 310; the zero gap counts as reached, the walk ends after two boxes.
    EXPECT_EQ(Progress(310), std::make_pair(100, 0));
    EXPECT_EQ(Progress(311), std::make_pair(330, 1));
    EXPECT_EQ(Progress(9000), std::make_pair(330, 1));
    // Box 3 does not exist in this group of two, so the last threshold there is gets returned.
    EXPECT_EQ(service.VipPlusBoxThreshold(3), 310);
}

TEST_F(VipLevelsTest, AchievementsAreSplitAtTheComma) {
    Core::PB::ConstVarsConfig row;
    row.id(62);
    // The entry without a comma is left out of both lists, so a level and its achievement keep the
    // same position.
    row.strValue = {"5,ach_a", "broken", "10,ach_b"};
    service.constvarConfigset->Add(62, std::move(row));
    EXPECT_EQ(service.AchievementLevels(), (std::vector<int>{5, 10}));
    EXPECT_EQ(service.AchievementIds(), (std::vector<std::string>{"ach_a", "ach_b"}));
}

} // namespace
} // namespace Vek::Module::Vip::Testing
