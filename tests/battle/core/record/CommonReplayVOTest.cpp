// A saved-replay reference decodes the player record's packed words, and the contest
// list's line colours and words it by outcome, kind, side and the opponent's rank.

#include "battle/core/record/CommonReplayVO.h"

#include "proto/CommonPlayerInfo.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Bit 21 is the side and bit 22, when set, means the replay is not PvP. Bit 20 gives the outcome
// together with the side: ParsePkt reads a win when bits 20 and 21 differ, ParseGlobalPkt when
// they are equal.
constexpr std::uint64_t kBit20 = 1ull << 20, kBit21 = 1ull << 21, kBit22 = 1ull << 22;

Core::PB::CommonPlayerInfo Info(std::uint64_t info) {
    Core::PB::CommonPlayerInfo record;
    record.userId = 9;
    record.name("Rival");
    record.info = info;
    // The 1 in the high half must not reach the replay id, which is 41.
    record.params2((std::uint64_t{1} << 32) + 41);
    return record;
}

TEST(CommonReplayVOTest, ThePlayerRecordsWordsGiveSideOutcomeKindAndAge) {
    struct Case {
        std::uint64_t info;
        int side;
        bool won, globalWon, pvp;
    } cases[] = {
        {kBit20 | kBit21, 1, false, true, true},
        {kBit21, 1, true, false, true},
        {kBit20, 0, true, false, true},
        {kBit22, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        // The age in minutes sits directly above the three flag bits, from bit 23 on.
        const std::uint64_t info = c.info | (std::uint64_t{95} << 23);
        const CommonReplayVO report = CommonReplayVO::ParsePkt(Info(info));
        EXPECT_EQ(report.side, c.side);
        EXPECT_EQ(report.isWin, c.won);
        EXPECT_EQ(report.isPvP, c.pvp);
        EXPECT_EQ(report.minutes, 95);
        EXPECT_EQ(report.replayId, 41u) << "the low half of params2";
        ASSERT_TRUE(report.player);
        EXPECT_EQ(report.player->name, "Rival");
        EXPECT_EQ(CommonReplayVO::ParseGlobalPkt(Info(info)).isWin, c.globalWon);
    }
}

TEST(CommonReplayVOTest, Params3IsItsLowHalfWhenPresentAndOtherwise0) {
    // Info leaves params3 unset, which is the absent case.
    Core::PB::CommonPlayerInfo record = Info(0);
    EXPECT_EQ(CommonReplayVO::ParsePkt(record).params3, 0);
    record.params3((std::uint64_t{7} << 32) + 12);
    EXPECT_EQ(CommonReplayVO::ParsePkt(record).params3, 12);
    EXPECT_EQ(CommonReplayVO::ParseGlobalPkt(record).params3, 12);
}

TEST(CommonReplayVOTest, APlayerSummaryGivesItsReplaySideKindAndAgeFromParams1) {
    struct Case {
        std::uint64_t params1, params2;
        std::uint32_t replayId;
        int side;
        bool pvp;
        int minutes;
    } cases[] = {{0b010, 77, 77, 1, true, 0},
                 {0b101, 78, 78, 0, false, 0},
                 {0b11110, (std::uint64_t{1} << 32) + 5, 5, 1, false, 3},
                 {(std::uint64_t{20} << 3) | 0b010, 6, 6, 1, true, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params1);
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->params1 = c.params1;
        player->params2 = c.params2;
        player->params3 = (std::uint64_t{2} << 32) + 33;
        const CommonReplayVO report = CommonReplayVO::ParsePkt(player, true);
        EXPECT_EQ(report.replayId, c.replayId);
        EXPECT_EQ(report.side, c.side);
        EXPECT_EQ(report.isPvP, c.pvp);
        EXPECT_EQ(report.minutes, c.minutes);
        EXPECT_EQ(report.params3, 33);
        EXPECT_EQ(report.player, player);
        EXPECT_TRUE(report.isWin);
    }
}

TEST(CommonReplayVOTest, TheContestLineIsColouredAndWordedByOutcomeKindSideAndRank) {
    // Each text is a short distinct word, so the finished line shows which entry was picked.
    Utils::Localized::Instance().ReadToDic(
        Utils::Localized::path, 0,
        std::string("165;none\n166;P\n169;nn\n385;X\n386;Y\n387;Q\n388;A\n389;B\n"));
    struct Case {
        bool pvp;
        int side;
        bool won;
        std::uint64_t params3;
        const char* line;
    } cases[] = {
        {false, 0, true, 7, "[11d311][11d311]A7[-]"},
        {false, 1, false, 7, "[10afea][10afea]B7[-]"},
        {false, 0, true, 0, "[11d311][806949]nn[-]"},
        {false, 1, false, std::uint64_t{5} << 32, "[10afea][806949]nn[-]"},
        {true, 1, true, 7, "[11d311][10afea]Q7 [-]"},
        {true, 1, false, 0, "[10afea][806949]none[-]"},
        {true, 0, true, 7, "[11d311][11d311]P7 X[-]"},
        {true, 0, false, std::uint64_t{3} << 32, "[10afea][11d311]noneY3[-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->params3 = c.params3;
        // The report's own params3 is left at its default, so the numbers in the line come from
        // the player.
        const CommonReplayVO report{.player = player, .side = c.side, .isPvP = c.pvp, .isWin = c.won};
        EXPECT_EQ(CommonReplayVO::GetContestReplayDescribe(report), c.line);
    }
}

} // namespace
} // namespace Vek::Module::Battle
