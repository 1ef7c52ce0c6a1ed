// The tower windows' time-left line and row layouts.

#include "pve/tower/TowerModel.h"
#include "pve/towerview/TowerRankView.h"
#include "pve/towerview/TowerViewKit.h"

#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace {

// Checks the tower windows' text and position helpers by exact value, and the player's own
// progress line by what it must contain. Expected strings are built from Text ids instead of
// literal words, so they follow whatever texts are loaded.
TEST(TowerViewKit, TheTimeLeftShowsDaysAClockOrTheClosedText) {
    const std::string left = "[-][d7bd70]" + Text(846) + "[-]";
    EXPECT_EQ(TowerTimeText(90000), "[11d311]1" + Text(259) + "1" + Text(513) + left) << "1 day and 1 hour";
    // 90001 s is 1 day, 1 hour and 1 second; the started hour counts in full, giving 2.
    EXPECT_EQ(TowerTimeText(90001), "[11d311]1" + Text(259) + "2" + Text(513) + left) << "hours round up";
    EXPECT_EQ(TowerTimeText(3661), "[11d311]01:01:01" + left);
    EXPECT_EQ(TowerTimeText(0), "[d7bd70]" + Text(847) + "[-]");
}

TEST(TowerViewKit, RowsAreCentredWithTheirGaps) {
    const float cards[] = {CentredRowX(0, 3, 200, 40), CentredRowX(1, 3, 200, 40),
                           CentredRowX(2, 3, 200, 40)};
    // One step is width plus gap, 200 + 40 = 240, and the middle card sits at 0.
    EXPECT_FLOAT_EQ(cards[0], -240.f);
    EXPECT_FLOAT_EQ(cards[1], 0.f);
    EXPECT_FLOAT_EQ(cards[2], 240.f);
    // Icons 72 wide stand 80 apart: -62 + 4 * 80 = 258.
    EXPECT_FLOAT_EQ(RewardIconX(0, 72), -62.f);
    EXPECT_FLOAT_EQ(RewardIconX(4, 72), 258.f);
}

TEST(TowerViewKit, RankProgressCountsAnUnbeatenFloorAsThePreviousOneFinished) {
    const std::string passed = "[e88d21]" + Text(842);
    // The high hex digit is the floor, the low one the difficulty. 0x40 has nothing beaten on
    // floor 4, so it reads as floor 3 at difficulty 3.
    EXPECT_EQ(RankProgressText(0x40, 0),
              passed + "3" + Text(149) + "[-][ff645c]" + TowerModel::DifficultyName(3) + "[-]");
    EXPECT_EQ(RankProgressText(0x42, 3),
              passed + "4" + Text(149) + "[-][ee73f3]" + TowerModel::DifficultyName(2) + "[-]");
    // Floor 1 with difficulty 0 has no floor before it, so it gets a text of its own.
    EXPECT_EQ(RankProgressText(0x10, 10), "[e88d21]" + Text(841) + "[-]");
    EXPECT_EQ(RankColour(10), "[10afea]");
}

TEST(TowerViewKit, OwnProgressNamesTheFloorOrTheFinishedTower) {
    TowerModel model;
    model.level = 4;
    // Floor 4 is not beaten yet, so the line names floor 3.
    EXPECT_NE(OwnProgressText(model, 5).find(Text(116) + "3" + Text(149)), std::string::npos);
    model.level = 5;
    model.difficulty = 1;
    EXPECT_NE(OwnProgressText(model, 5).find(Utils::Localized::Instance().Replace("tower2")),
              std::string::npos);
    model.level = 1;
    model.difficulty = 0;
    EXPECT_NE(OwnProgressText(model, 5).find(Text(845)), std::string::npos);
}

} // namespace
} // namespace Vek::Module
