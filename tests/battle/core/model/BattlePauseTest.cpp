/*
 * Checks how a battle's pauses are kept: global and time holds as one bit per type, unit holds as
 * numbered pauses that each name some ids, and a record with its own mask of types. Every case
 * starts from a new object, so bits and numbers left by one cannot reach another.
 */
#include "battle/core/model/BattlePause.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

TEST(BattlePauseTest, ABattleRunsOnlyWhenNoTypeHoldsIt) {
    BattlePause pause;
    pause.GlobalPause(BattlePauseType::LoadingPause);
    pause.GlobalPause(BattlePauseType::BattleUIPause);
    pause.GlobalResume(BattlePauseType::LoadingPause);
    EXPECT_NE(pause.globalPause, 0u);
    pause.GlobalResume(BattlePauseType::BattleUIPause);
    EXPECT_EQ(pause.globalPause, 0u);

    pause.PauseTime(BattlePauseType::Cinema);
    EXPECT_TRUE(pause.TimePaused());
    // Releasing a type that holds nothing must leave the bit of Cinema alone.
    pause.ResumeTime(BattlePauseType::Relief);
    EXPECT_TRUE(pause.TimePaused());
    pause.ResumeTime(BattlePauseType::Cinema);
    EXPECT_FALSE(pause.TimePaused());
    // 33 modulo 32 is 1, and bit 1 has the value 2.
    pause.GlobalPause(33);
    EXPECT_EQ(pause.globalPause, 2u) << "a type stands for its bit modulo 32";
}

TEST(BattlePauseTest, AUnitStaysHeldWhileAnyPauseNamesIt) {
    BattlePause pause;
    // Unit 4 is named by both pauses, so closing the first frees unit 3 only.
    int first = pause.Pause({3, 4});
    int second = pause.Pause({4});
    EXPECT_EQ(second, first + 1);
    pause.Resume(first);
    EXPECT_FALSE(pause.CheckPause(3));
    EXPECT_TRUE(pause.CheckPause(4));
    pause.Resume(77); // not open: nothing changes
    EXPECT_TRUE(pause.CheckPause(4));
    pause.Resume(second);
    EXPECT_FALSE(pause.CheckPause(4));
    struct Unit {
        int uniqueId;
    } five{5}, six{6};
    const int third = pause.Pause(std::vector<Unit*>{&five, &six});
    EXPECT_EQ(third, second + 1);
    EXPECT_TRUE(pause.CheckPause(5) && pause.CheckPause(6)) << "units are held by their ids";
    pause.Resume(third);
    // Closing a pause does not give its number back; only Reset starts the count again.
    EXPECT_EQ(pause.NextPause(), third + 1);
    pause.Reset();
    EXPECT_EQ(pause.pauseIndex, 0);
    EXPECT_TRUE(pause.pauseInfos.empty());
}

TEST(BattlePauseTest, TheHeldSetGrowsByWholeSteps) {
    struct Case {
        int unitId;
        int words;
    };
    // A word holds 32 ids. Id 1023 is in word 31, so 32 words do; 1024 needs word 32 and the table
    // grows by 8 to 40; 1500 is in word 46, which takes 48.
    const Case cases[] = {{1023, 32}, {1024, 40}, {1500, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitId);
        BattlePause pause;
        EXPECT_FALSE(pause.CheckPause(c.unitId));
        pause.Pause({c.unitId});
        EXPECT_TRUE(pause.CheckPause(c.unitId));
        EXPECT_EQ(pause.pauseTable.Size(), c.words);
    }
    BattlePause pause;
    pause.Pause({-1});
    EXPECT_FALSE(pause.CheckPause(-1)) << "no unit has a negative id";
}

TEST(BattlePauseTest, ARecordKeepsTheTypesSetOnIt) {
    BattlePauseVO record;
    record.SetState(BattlePauseType::Cinema, true);
    // Setting a type twice is not counted, so the single release below clears it.
    record.SetState(BattlePauseType::Cinema, true);
    record.SetState(BattlePauseType::Relief, true);
    EXPECT_EQ(record.GetMask(), 0x18u);
    record.SetState(BattlePauseType::Cinema, false);
    EXPECT_TRUE(record.GetState(BattlePauseType::Relief));
    EXPECT_FALSE(record.GetState(BattlePauseType::Cinema));
    EXPECT_TRUE(record.IsPaused());
    record.Clear();
    EXPECT_FALSE(record.IsPaused());
}

} // namespace
} // namespace Vek::Module::Battle
