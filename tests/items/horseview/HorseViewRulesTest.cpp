// The horse screen's arithmetic: the open and locked soul slots, the level mark, the
// refusal of a second soul of one type, the soul level look-ups kept inside a row, and
// the gains that float after a ride.

#include "items/horseview/HorseViewRules.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "proto/PropConfig.h"

#include <gtest/gtest.h>

namespace Vek::Module::Horse {
namespace {

using Props::Prop;
using Props::PropId;
namespace Rules = HorseViewRules;

// Pins the boundaries of the pure HorseViewRules functions by handing them small literal tables
// and comparing what comes back, with no scene or session involved. Most cases are plain tests;
// the ones on floating gains run on HorseGainsTest, whose constructor installs the attribute table
// before Gains is called. These two lists serve the slot test: the first gives the slots per
// colour, the second the account levels that open one more each. Several tests walk a case table
// and put the case's inputs or name into the failure message, so a failing row can be found.
const std::vector<std::int32_t> kByColour{1, 2, 3, 4};
const std::vector<std::int32_t> kUnlock{30, 50, 70};

// The colour list starts at green, colour 2, so the entry is colour minus 2 held inside the list.
// Colour 3 at level 49 reads entry 1, which is 2 slots, and adds one for level 30, giving 3 open
// slots and an offset of 1. The offset is the count of unlock levels reached, which
// LockedSlotLevel needs afterwards.
TEST(HorseViewRulesTest, OpenSlotsAreTheColoursEntryPlusTheUnlockLevelsReached) {
    struct Case {
        int colour, level, open, offset;
    } const cases[] = {
        {2, 55, 3, 2},                // green: 1, and levels 30 and 50 reached
        {7, 55, 6, 2},                // beyond the list: its last entry
        {0, 29, 1, 0},                // below green: the first entry; no level reached
        {5, 70, 7, 3}, {3, 49, 3, 1}, // counting stops at the first level above the account's
    };
    for (const Case& c : cases) {
        const Rules::SoulSlots slots = Rules::OpenSoulSlots(c.colour, kByColour, kUnlock, c.level);
        EXPECT_EQ(slots.open, c.open) << "colour " << c.colour << " level " << c.level;
        EXPECT_EQ(slots.levelOffset, c.offset) << "colour " << c.colour << " level " << c.level;
    }
    // An empty colour list must not be indexed; it counts as 0 slots. Level 30 equals the first
    // unlock level, which already counts as reached, so one slot is open.
    EXPECT_EQ(Rules::OpenSoulSlots(4, {}, kUnlock, 30).open, 1) << "no colour list: the levels alone";
}

TEST(HorseViewRulesTest, ALockedSlotShowsTheUnlockLevelItWaitsForClampedToTheList) {
    const std::vector<std::int32_t> unlock{30, 40, 50};
    const Rules::SoulSlots slots{.open = 2, .levelOffset = 1};
    // Slots count from 0, so with two open slot 2 is the first locked one. The index into the
    // unlock list is slot minus open plus offset: 2 - 2 + 1 = 1, which reads 40.
    EXPECT_EQ(Rules::LockedSlotLevel(2, slots, unlock), 40);
    EXPECT_EQ(Rules::LockedSlotLevel(3, slots, unlock), 50);
    // Here the index would be 5 - 1 + 3 = 7 in a list of three, so the last entry is read.
    EXPECT_EQ(Rules::LockedSlotLevel(5, {.open = 1, .levelOffset = 3}, unlock), 50) << "past the end";
    // Clamping has nothing to clamp to in an empty list, so the result is no level rather than a
    // number.
    EXPECT_EQ(Rules::LockedSlotLevel(3, slots, {}), std::nullopt);
}

TEST(HorseViewRulesTest, TheLevelMarkStartsAtLevelTwo) {
    EXPECT_EQ(Rules::LevelMark(1), "");
    EXPECT_EQ(Rules::LevelMark(2), "+2");
    EXPECT_EQ(Rules::LevelMark(-3), "") << "a server level is a signed byte";
}

TEST(HorseViewRulesTest, ASoulOfAFittedItemTypeIsRefusedAndABetterPackSoulIsMarked) {
    const std::vector<int> fitted{91, 92};
    EXPECT_TRUE(Rules::SoulTypeFitted(fitted, 92));
    EXPECT_FALSE(Rules::SoulTypeFitted(fitted, 93));
    // The arguments are the pack soul's colour and experience, then the fitted soul's. Colour
    // decides first and experience breaks a tie, so 9000 experience cannot lift colour 3 over
    // colour 4, and an exact tie is not better.
    EXPECT_TRUE(Rules::BetterSoul(5, 0, 4, 900)) << "a higher colour whatever the experience";
    EXPECT_TRUE(Rules::BetterSoul(4, 901, 4, 900));
    EXPECT_FALSE(Rules::BetterSoul(4, 900, 4, 900));
    EXPECT_FALSE(Rules::BetterSoul(3, 9000, 4, 0));
}

TEST(HorseViewRulesTest,
     SoulLevelsOutsideTheRowReadNoAttributeAndThePreviewTakesTheTopLevelPastAllThresholds) {
    // Levels count from 1 and row entries from 0, so level 1 of 3 reads entry 0 and level 3 reads
    // entry 2.
    EXPECT_EQ(Rules::LevelIndex(1, 3), 0u);
    EXPECT_EQ(Rules::LevelIndex(3, 3), 2u);
    // The values sit just outside the row at both ends and at the two limits of a signed byte. The
    // cast to an unsigned index must come after the range check, or a negative level would turn
    // into a huge index.
    for (const int level : {0, 4, -128, 127}) EXPECT_EQ(Rules::LevelIndex(level, 3), std::nullopt) << level;
    const std::vector<std::int32_t> exps{0, 100, 300};
    struct Case {
        std::int64_t experience;
        int level;
    } const cases[] = {{0, 1}, {100, 1}, {150, 2}, {300, 2}, {301, 3}, {100000, 3}};
    // A threshold has to be passed, not just met: 100 stays at level 1 and 300 at level 2, while
    // 301 is past all three and gives level 3. Experience 0 passes none and still reads level 1.
    for (const Case& c : cases) EXPECT_EQ(Rules::PreviewLevel(exps, c.experience), c.level) << c.experience;
    EXPECT_EQ(Rules::PreviewLevel({}, 10), 0) << "no thresholds: no level, and so no attribute line";
}

TEST(HorseViewRulesTest, TheExperienceLineRunsFromTheLevelsThresholdToTheNext) {
    const std::vector<std::int32_t> exps{0, 100, 300, 600};
    // Level 2 runs from 100 to 300, so 150 experience is 50 done of a span of 200.
    const auto second = Rules::SoulExperience(exps, 2, 150);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->done, 50);
    EXPECT_EQ(second->span, 200);
    const auto last = Rules::SoulExperience(exps, 4, 700);
    EXPECT_FALSE(last) << "at the list's end the last threshold is both ends: no line";
    // Level 5 lies one past the four thresholds, and 0 and -1 lie before the first; none of them
    // may index the list.
    for (const int level : {0, 5, -1}) EXPECT_FALSE(Rules::SoulExperience(exps, level, 50)) << level;
    EXPECT_FALSE(Rules::SoulExperience({}, 1, 50));
}

TEST(HorseViewRulesTest, TheFittedTypesAreOneBitPerSoulTypeByte) {
    // A zero byte is an empty slot and sets no bit, not even bit 0.
    EXPECT_EQ(Rules::FittedSoulTypeMask(0), 0u);
    // Type 3 in slot 2 and type 5 in slot 5; a byte's high bits do not name the type.
    EXPECT_EQ(Rules::FittedSoulTypeMask(std::uint64_t{3} << 16 | std::uint64_t{0x15} << 40),
              1u << 3 | 1u << 5);
}

// Supplies the attribute table that the gains depend on. The flat bonus and the total of an
// attribute share a name, but the power coefficients sit on the totals, so the expected battle
// points come from the totals' rows.
class HorseGainsTest : public ::testing::Test {
protected:
    HorseGainsTest() {
        Props::PropConfig::Slots slots;
        struct Row {
            int id;
            const char* name;
            int priority;
            float power;
        } const rows[] = {{PropId::HpAdd, "Health", 0, 0.f},   {PropId::Hp, "Health", 4, 0.2f},
                          {PropId::AtkAdd, "Attack", 0, 0.f},  {PropId::Atk, "Attack", 5, 1.f},
                          {PropId::AtkSpeed, "Speed", 6, 0.f}, {PropId::BattlePoints, "Power", 9, 0.f}};
        for (const Row& r : rows) {
            auto row = std::make_shared<Core::PB::PropConfig>();
            row->id(r.id);
            row->name(r.name);
            row->format("{0}");
            row->priority(r.priority);
            row->powerCoefficient(r.power);
            // The table is indexed by attribute id, so a row has to be stored at its own id and
            // not in the order of the list above.
            slots[static_cast<std::size_t>(r.id)] = row;
        }
        Props::PropConfig::Initialize(slots);
    }
    // Builds a horse from flat bonuses alone; the lines expected from Gains are those of the
    // totals that these bonuses raise.
    static Rules::PropList Horse(double health, double attack) {
        return {Prop::CreateInstance(PropId::HpAdd, health), Prop::CreateInstance(PropId::AtkAdd, attack)};
    }
};

TEST_F(HorseGainsTest, ABetterHorseFloatsEachRaisedTotalHalfASecondApartAndItsBattlePointsLast) {
    // The new horse comes first and the one before it second; swapped, the differences would be
    // negative. Health gains 400 - 180 = 220 and attack 80 - 25 = 55, and the delays run 0.2, 0.7
    // and 1.2 seconds.
    const Rules::GainLines gains = Rules::Gains(Horse(400, 80), Horse(180, 25));
    ASSERT_EQ(gains.lines.size(), 3u);
    EXPECT_TRUE(gains.rose);
    EXPECT_EQ(gains.lines[0].text, "Health+220");
    EXPECT_FLOAT_EQ(gains.lines[0].delay, 0.2f);
    EXPECT_EQ(gains.lines[1].text, "Attack+55");
    EXPECT_FLOAT_EQ(gains.lines[1].delay, 0.7f);
    EXPECT_EQ(gains.lines[2].text, "Power+99") << "220 x 0.2 + 55 x 1";
    EXPECT_FLOAT_EQ(gains.lines[2].delay, 1.2f);
}

TEST_F(HorseGainsTest, UnridingOrRidingTheSameHorseAgainFloatsNothing) {
    const Rules::GainLines unride = Rules::Gains({}, Horse(400, 80));
    // The streamed message is evaluated when the check fails, so front() is not called on the
    // empty list of a passing run.
    EXPECT_TRUE(unride.lines.empty()) << unride.lines.front().text;
    EXPECT_FALSE(unride.rose) << "the cache stays as it was";
    const Rules::GainLines again = Rules::Gains(Horse(400, 80), Horse(400, 80));
    EXPECT_TRUE(again.lines.empty());
    EXPECT_FALSE(again.rose);
}

TEST_F(HorseGainsTest, AGainOfOneFloatsButDoesNotRenewTheCache) {
    // One point of health is worth 0.2 battle points. The rise has to exceed 1 to set the flag and
    // to add the battle point line, so a gain of exactly 1 shows its own line and nothing more.
    const Rules::GainLines gains = Rules::Gains(Horse(181, 25), Horse(180, 25));
    ASSERT_EQ(gains.lines.size(), 1u) << "no battle point line without a rise above 1";
    EXPECT_EQ(gains.lines[0].text, "Health+1");
    EXPECT_FALSE(gains.rose);
}

TEST(HorseViewRulesTest, TheGrowthButtonsFollowStarsLordLevelHolesAndTheSecondSkill) {
    struct Case {
        const char* what;
        Rules::GrowthHorse horse;
        int lordLevel;
        std::optional<int> buttonLevel;
        bool other, awake, goldAwake;
    } const cases[] = {
        {"five stars at the button's level", {5, 0, std::nullopt, std::nullopt}, 30, 30, false, true, false},
        {"four stars", {4, 0, std::nullopt, std::nullopt}, 300, 30, false, false, false},
        {"below the button's level", {5, 0, 2, 1}, 29, 30, false, false, false},
        {"no button level in the table",
         {5, 0, std::nullopt, std::nullopt},
         300,
         std::nullopt,
         false,
         false,
         false},
        {"another player's horse", {5, 0, std::nullopt, std::nullopt}, 300, 30, true, false, false},
        {"six holes from lord level 220", {5, 0, 6, 5}, 220, 30, false, false, true},
        {"six holes with a second skill", {5, 3, 6, 5}, 220, 30, false, false, false},
        {"six holes below lord level 220", {5, 0, 6, 5}, 219, 30, false, true, false},
        {"five holes", {5, 0, 5, 4}, 300, 30, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the table the two buttons exclude each other. Six holes at lord level 220 swap the
        // normal button for the gold one, and a second skill then takes the gold one away without
        // bringing the normal one back. At 219 the same horse still has the normal button. A
        // missing button level hides both, however high the lord level is.
        const Rules::GrowthButtons buttons =
            Rules::GrowthButtonsFor(c.horse, c.lordLevel, c.buttonLevel, c.other);
        EXPECT_EQ(buttons.awake, c.awake);
        EXPECT_EQ(buttons.goldAwake, c.goldAwake);
    }
}

TEST(HorseViewRulesTest, TheRefineCaptionTurnsGoldAndNarrowPastAwakeningLevelFive) {
    // A horse without an awakening level gets the same plain caption as level 5; the change comes
    // at 6.
    EXPECT_STREQ(Rules::RefineCaptionFor(std::nullopt).textKey, "horseConcise");
    EXPECT_EQ(Rules::RefineCaptionFor(5).spacingX, 0);
    EXPECT_STREQ(Rules::RefineCaptionFor(5).textKey, "horseConcise");
    EXPECT_STREQ(Rules::RefineCaptionFor(6).textKey, "horseConciseGold");
    EXPECT_EQ(Rules::RefineCaptionFor(6).spacingX, -5);
}

TEST(HorseViewRulesTest, ATextsPlacesAreFilledByTheValuesInOrder) {
    struct Case {
        const char* format;
        std::initializer_list<std::string> values;
        const char* filled;
    } const cases[] = {
        {"Lv{0}", {"3"}, "Lv3"},   {"{1} Lv{0}", {"2", "Wind soul"}, "Wind soul Lv2"},
        {"+{0}", {}, "+{0}"},      // no value: the place stays
        {"plain", {"7"}, "plain"}, // no place: the text stays
        {"{0}{0}", {"5"}, "5{0}"}, // one value fills one place
    };
    // Value n replaces the first place numbered n, whatever the order in the text, so "{1} Lv{0}"
    // puts the second value in front. A repeated place is not filled again.
    for (const Case& c : cases) EXPECT_EQ(Rules::Filled(c.format, c.values), c.filled) << c.format;
}

} // namespace
} // namespace Vek::Module::Horse
