// The line form of the structure and level tables: lists, costs, vectors and their
// defaults, short lines and cells that are no number.

#include "player/city/CityTableCsv.h"
#include "proto/CVector3.h"
#include "proto/Codec.h"
#include "ui/framework/MenuConfigTable.h"

#include <gtest/gtest.h>

namespace Vek::Module::ImperialCity {
namespace {

// Cells come from the menu tables' splitter, which keeps a quoted vector such as "0,0,30" together
// as one cell although it holds commas.
std::vector<std::string> Line(std::string_view text) { return UI::SplitCsvLine(text); }

// The flag cell is 1 in the first line and true in the second, and the second reads as false. The
// third line stops at an empty option cell: five cells are enough, and whatever follows takes its
// default.
TEST(CityTableCsv, AStructureLineGivesItsOptionsInOrderAndItsPictureVectors) {
    struct Case {
        const char* line;
        std::vector<std::int32_t> options;
        float rotationZ, scaleX;
        bool canLevelUp;
    } cases[] = {
        {"3,1,Dwelling,5,15|16|17,1,2,1,T_Dwelling,\"0,0,30\",\"2,2,1\",Houses,4",
         {15, 16, 17},
         30.f,
         2.f,
         true},
        {"3,1,Dwelling,5,18,true,2,1,T_Dwelling,,,Houses,4", {18}, 0.f, 1.f, false},
        {"3,1,Dwelling,5,", {}, 0.f, 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        InfoConfig row;
        std::vector<std::string> problems;
        ASSERT_TRUE(ParseCsv(row, Line(c.line), problems));
        // The streamed problems.front() runs only when the check fails, so the empty list is not
        // read on success.
        EXPECT_TRUE(problems.empty()) << problems.front();
        EXPECT_EQ(row.id(), 3);
        EXPECT_EQ(row.typeId(), 1);
        EXPECT_EQ(row.name(), "Dwelling");
        EXPECT_EQ(row.optionIds, c.options);
        EXPECT_EQ(row.isCanLevelUp(), c.canLevelUp) << "only the text 1 is true";
        // Both vectors exist even when their cells are empty or absent: the rotation is then zero
        // and the scale one.
        ASSERT_TRUE(row.upLevelPanelAssetLocalEulerAngles && row.upLevelPanelAssetLocalScale);
        EXPECT_EQ(row.upLevelPanelAssetLocalEulerAngles->z(), c.rotationZ);
        EXPECT_EQ(row.upLevelPanelAssetLocalScale->x(), c.scaleX);
        EXPECT_EQ(row.upLevelPanelAssetLocalScale->z(), 1.f);
    }
}

// The cost 2001|500 splits into item 2001 and amount 500. A lone 2001 has no amount, so the item
// is dropped too and no half cost remains.
TEST(CityTableCsv, ALevelLinesCostIsItemAndAmountOrNothing) {
    struct Case {
        const char* line;
        std::int32_t item, amount;
    } cases[] = {
        {"3,2,Level 2,4,2001|500,3601,20002,10,60,100,7", 2001, 500},
        {"3,2,Level 2,4,2001,3601,20002,10,60,100,7", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LevelConfig row;
        std::vector<std::string> problems;
        ASSERT_TRUE(ParseCsv(row, Line(c.line), problems));
        EXPECT_EQ(row.upLevelItemId(), c.item);
        EXPECT_EQ(row.upLevelItemCount(), c.amount);
        EXPECT_EQ(row.upLevelTime(), 3601u);
        EXPECT_EQ(row.produceGapTime(), 60);
        EXPECT_EQ(row.maxSummon(), 7);
        EXPECT_EQ(LevelKey(row.typeId(), row.level()), "3_2");
    }
}

// A refused line adds one problem, so the two short lines give two. A bad number does not refuse
// its line: the cell reads as 0 and the problem quotes its text.
TEST(CityTableCsv, ShortLinesAreRefusedAndBadNumbersAreNamed) {
    std::vector<std::string> problems;
    LevelConfig level;
    EXPECT_FALSE(ParseCsv(level, Line("3,2,Level 2,4"), problems));
    InfoConfig info;
    EXPECT_FALSE(ParseCsv(info, Line("3,1,Dwelling,5"), problems));
    EXPECT_EQ(problems.size(), 2u);
    problems.clear();
    ASSERT_TRUE(ParseCsv(level, Line("3,x,Level 2,4,1|2"), problems));
    EXPECT_EQ(level.level(), 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"x\""), std::string::npos) << problems[0];
}

TEST(CityTableCsv, ATableTextSkipsItsHeadingAndCommentsAndEncodesEveryRow) {
    std::vector<std::string> problems;
    const std::vector<Core::PB::Bytes> rows = LevelRowsFromCsvText(
        "typeId,level,name,openLevel,cost\r\n# the palace\n0,1,One,1,20002|10\n\n0,2,Two,5,20002|20\n0,3\n",
        problems);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(problems.size(), 1u) << "the line of two cells";
    LevelConfig second;
    ASSERT_TRUE(Core::PB::Decode(second, rows[1]));
    EXPECT_EQ(second.level(), 2);
    EXPECT_EQ(second.upLevelItemCount(), 20);
    EXPECT_EQ(InfoRowsFromCsvText("id,typeId\n0,0,Palace,1,18\n", problems).size(), 1u);
}

} // namespace
} // namespace Vek::Module::ImperialCity
