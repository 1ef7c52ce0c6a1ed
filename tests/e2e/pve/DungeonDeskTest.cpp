// The campaign desk: the demo lord starts with a chapter behind it and the next ones at
// their last level, a new lord with nothing won; a lord below the demo lord's level rises
// a level with each level it wins for the first time, and only then.

#include "tests/e2e/road/DeskReplies.h"
#include "tools/devserver/game/DungeonDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Dungeon_LevelPass_0x102.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Dungeon_ChapterInfo_0x100.h"
#include "proto/S_Dungeon_LevelPass_0x102.h"
#include "proto/S_Player_InfoChange_0x21.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr std::uint32_t kWonWithThreeStars = 13;

struct Campaign {
    BattleDesk battles;
    RoleBook roles;
    DungeonDesk desk{battles, roles};

    // Attacks `level` and reports the battle's end as `result`: the replies to the end.
    std::vector<Reply> Fight(const std::string& user, std::uint32_t level, std::uint32_t result) {
        PB::C_Dungeon_LevelPass_0x102 attack;
        attack.level = level;
        attack.passtype = 1;
        const std::vector<Reply> asked = desk.LevelPass(user, PB::Encode(attack));
        if (asked.size() != 1) return {};
        const auto battle = As<PB::S_Battle_Request_0x210>(asked.front());
        if (!battle) return {};
        PB::C_Battle_End_0x211 end;
        end.battleNum = battle->battleNum;
        end.result = result;
        return desk.BattleEnded(user, PB::Encode(end));
    }
};

TEST(DungeonDeskTest, TheDemoLordStartsPastTheFirstChapterAndANewLordAtTheFirstLevel) {
    Campaign campaign;
    ASSERT_EQ(campaign.roles.Register("rookie", "Rookie", 0), 0u);
    struct Case {
        const char* user;
        std::uint32_t chapters[DungeonDesk::kGrades];
        std::uint32_t firstGift; // the first normal chapter's stars, 0x80 when taken
        std::uint32_t stars[4];  // of levels 1001, 1003, 2002 and 1102
    };
    const Case cases[] = {
        {RoleBook::kDemoUser, {2, 1, 1}, 6, {3, 3, 3, 3}},
        {"rookie", {1, 0, 0}, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        const auto info = As<PB::S_Dungeon_ChapterInfo_0x100>(campaign.desk.ChapterInfo(c.user));
        ASSERT_TRUE(info);
        ASSERT_EQ(info->info.size(), DungeonDesk::kGrades);
        for (std::uint32_t grade = 0; grade < DungeonDesk::kGrades; ++grade)
            EXPECT_EQ(info->info[grade].maxChapter, c.chapters[grade]) << "grade " << grade;
        EXPECT_EQ(info->info[0].gift.front(), c.firstGift);
        const std::uint32_t levels[] = {1001, 1003, 2002, 1102};
        for (std::size_t i = 0; i < std::size(levels); ++i)
            EXPECT_EQ(campaign.desk.Stars(c.user, levels[i]), c.stars[i]) << "level " << levels[i];
    }
    // The demo lord's next chapter stands open at its last level.
    const std::vector<Reply> won = campaign.Fight(RoleBook::kDemoUser, 2003, kWonWithThreeStars);
    ASSERT_FALSE(won.empty());
    EXPECT_EQ(As<PB::S_Dungeon_LevelPass_0x102>(won.front())->star, 3u);
}

TEST(DungeonDeskTest, ALordBelowTheDemoLordsLevelRisesWithEachFirstWinOnly) {
    Campaign campaign;
    ASSERT_EQ(campaign.roles.Register("rookie", "Rookie", 0), 0u);
    struct Case {
        const char* user;
        std::uint32_t level, result;
        std::uint32_t lordLevel; // after the battle; 0: no information change
    };
    const Case cases[] = {
        {"rookie", 1001, 0, 0},                             // lost
        {"rookie", 1001, kWonWithThreeStars, 2},            // the first win
        {"rookie", 1001, kWonWithThreeStars, 0},            // won again
        {"rookie", 1002, 5, 3},                             // the next level, with one star
        {RoleBook::kDemoUser, 2003, kWonWithThreeStars, 0}, // at the top level already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " level " + std::to_string(c.level));
        const std::vector<Reply> replies = campaign.Fight(c.user, c.level, c.result);
        ASSERT_FALSE(replies.empty());
        EXPECT_EQ(replies.front().opcode, 0x102);
        if (c.lordLevel == 0) {
            EXPECT_EQ(replies.size(), 1u);
            continue;
        }
        ASSERT_EQ(Opcodes(replies), (std::vector<int>{0x102, 0x21}));
        const auto change = As<PB::S_Player_InfoChange_0x21>(replies[1]);
        ASSERT_TRUE(change && change->levelSpecified());
        EXPECT_EQ(change->level(), c.lordLevel);
        EXPECT_EQ(campaign.roles.Find(c.user)->level, c.lordLevel);
    }
    EXPECT_EQ(campaign.roles.Find(RoleBook::kDemoUser)->level, DungeonDesk::kTopLordLevel);
}

} // namespace
} // namespace Vek::DevServer
