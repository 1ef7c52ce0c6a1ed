// The triones model: the tier-state word under both closed-tier rules and the weekday,
// the enemy words and their prefixes, the day entry, the weekly reset instant and the
// closing 600 seconds, the tries, and the words, rows and replies a faulty server or
// table could push past their bounds.

#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"
#include "proto/S_Triones_BattleResult_0x1D2.h"
#include "proto/S_Triones_Battle_0x1D1.h"
#include "proto/S_Triones_Info_0x1D0.h"
#include "proto/S_Triones_Wipe_0x1D4.h"
#include "pve/triones/TrionesModel.h"

#include <gtest/gtest.h>

namespace Vek::Module::Triones {
namespace {

namespace PB = Core::PB;

// The stamps read as local times at UTC+8: 1798603200 is a Wednesday, 04:00 UTC, so noon there.
// kMonday2 is one hour before kMonday3, and kSunday3 is 518400 seconds, six days, after kMonday3.
constexpr std::uint32_t kWednesdayNoon = 1798603200, kSundayNoon = 1798948800;
constexpr std::uint32_t kMonday2 = 1798394400, kMonday3 = 1798398000, kSunday3 = 1798916400;
constexpr std::uint32_t kWeek = 7 * 86400;

// The model runs on tables built here and on ports that write into the fixture, so a test sets
// now, feeds in a reply and reads back the tiers, the messages and the red point.
class TrionesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.tierTable = std::make_shared<TrionesTierTable>();
        model.armyTable = std::make_shared<TrionesArmyTable>();
        model.constTable = std::make_shared<Core::ConstVarsTable>();
        for (int id : {0, 1, 2}) AddTier(id, 0);
        SetConst(420, {1}, {});
        // The two lists run in parallel: a level takes the text of the highest value it reaches.
        // Level 35 passes 30 but not 50 and gets "Savage"; level 5 is below 10 and gets an empty
        // prefix.
        SetConst(431, {10, 30, 50}, {"Fierce", "Savage", "Dread"});
        user->Account.level = 20;
        model.udata = user;
        // The lambda reads the member at each call, so a test moves the model's clock just by
        // assigning now.
        model.ports.now = [this] { return now; };
        model.ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        model.ports.makeItem = [this](std::uint64_t word) { return factory.MakeItem(word); };
        model.ports.redPoint = [this](bool on) { redPoint = on; };
        model.Initialize();
    }
    void TearDown() override { model.Cleanup(); }

    void AddTier(int id, int openLv) {
        TrionesTierConfig row;
        row.id(id);
        row.openLv(openLv);
        row.validLv(1);
        row.mapId(70 + id);
        // The key packs the id into the low four bits and the open level above them. With openLv 0
        // the key is the id itself, and ids up to 15 cannot run into the level bits.
        model.tierTable->Add(id | openLv << 4, std::move(row));
    }
    void SetConst(int id, std::vector<int> values, std::vector<std::string> texts) {
        PB::ConstVarsConfig row;
        row.id(id);
        row.value = std::move(values);
        row.strValue = std::move(texts);
        model.constTable->Add(id, std::move(row));
    }
    // The word has one hex digit per tier, tier 0 lowest: 0 is closed, and any other digit is the
    // bosses beaten plus one. 0x62 therefore gives tier 0 level 1, tier 1 level 5 and tier 2
    // closed. The count stays at 1, so tries remain.
    void Info(std::uint32_t word) {
        PB::S_Triones_Info_0x1D0 info;
        info.info = word;
        info.count = 1;
        model.OnInfo(info);
    }
    std::vector<int> States() const {
        std::vector<int> states;
        for (const TrionesTier& tier : model.Tiers()) states.push_back(tier.isOpen);
        return states;
    }
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const TrionesTier& tier : model.Tiers()) levels.push_back(tier.level);
        return levels;
    }

    TrionesModel model;
    Inventory::ItemFactory factory;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::uint32_t now = kWednesdayNoon;
    std::vector<int> sysmsgs;
    bool redPoint = false;
};

constexpr int O = TrionesTier::OPENED, T = TrionesTier::TOMORROW, L = TrionesTier::LATER;

TEST_F(TrionesModelTest, TheStateWordOpensTiersAndTheFirstClosedOneOpensTomorrow) {
    ASSERT_EQ(model.TierCount(), 3);
    Info(0x62);
    EXPECT_EQ(States(), (std::vector<int>{O, O, T}));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 5, 0}));
    now = kSundayNoon;
    Info(0x62);
    EXPECT_EQ(States(), (std::vector<int>{O, O, L})) << "nothing opens on a Sunday's tomorrow";
}

TEST_F(TrionesModelTest, TheSweepAllReplyReadsEveryClosedTierAsTomorrow) {
    // On a Tuesday the plain info rule gives TOMORROW to the first closed tier and LATER to the
    // next. The same word 0x03 is then sent through the sweep reply, so the differing states come
    // from the rule and not from the data.
    now = kMonday2 + 86400; // a Tuesday
    Info(0x03);
    EXPECT_EQ(States(), (std::vector<int>{O, T, L}));
    EXPECT_EQ(model.Tiers()[0].level, 2);
    PB::S_Triones_Wipe_0x1D4 wipe;
    wipe.result = 0;
    wipe.newinfo(0x03);
    model.OnWipeAll(wipe);
    EXPECT_EQ(States(), (std::vector<int>{O, T, T}));
}

TEST_F(TrionesModelTest, TheDayEntryBringsTriesAndTheTiers) {
    std::vector<std::uint64_t> day(18, 0);
    // Entry 17 is two 32-bit halves: the high one is the tries used, 3, which leaves 5 - 3 = 2,
    // and the low one is the tier word, 0x21, for levels 0 and 1.
    day[17] = 0x0000000300000021ull;
    model.OnPassDay(day);
    EXPECT_EQ(model.times(), 3);
    EXPECT_EQ(model.LeftTimes(), 2);
    EXPECT_EQ(States(), (std::vector<int>{O, O, T}));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 0}));
    day[17] = 0x0000000400000000ull;
    now = kSundayNoon;
    model.OnPassDay(day);
    EXPECT_EQ(States(), (std::vector<int>{T, T, T})) << "a word of 0 resets every tier";
    // Seventeen entries end at index 16, so there is no entry 17 to read and the 4 tries from the
    // previous call must stand.
    model.OnPassDay(std::vector<std::uint64_t>(17, 9));
    EXPECT_EQ(model.times(), 4) << "a short list changes nothing";
}

TEST_F(TrionesModelTest, TheWeeklyResetFallsAt3OfItsWeekday) {
    EXPECT_EQ(TrionesClock::NextReset(kMonday2, 1), kMonday3);
    EXPECT_EQ(TrionesClock::NextReset(kMonday3, 1), kMonday3) << "not before the current time";
    // An instant exactly on the reset still counts as that reset; one second later the answer
    // moves on by a full 604800 seconds.
    EXPECT_EQ(TrionesClock::NextReset(kMonday3 + 1, 1), kMonday3 + kWeek);
    EXPECT_EQ(TrionesClock::NextReset(kMonday2, 0), kSunday3) << "Sunday ends the week begun on Monday";
    EXPECT_EQ(TrionesClock::Weekday(kSundayNoon), 0);
    EXPECT_EQ(TrionesClock::Weekday(kWednesdayNoon), 3);
}

TEST_F(TrionesModelTest, FightsStopInTheLast600SecondsAndResumeAfterTheReset) {
    now = kMonday3 - 601;
    model.InitTime();
    EXPECT_TRUE(model.Available());
    // The closing span includes its first second: 601 seconds before the reset is still open, 600
    // is not.
    now = kMonday3 - 600;
    EXPECT_FALSE(model.Available());
    model.Challenge(0, 0);
    EXPECT_EQ(sysmsgs, std::vector<int>{TrionesModel::kNotAvailableMessage});
    EXPECT_EQ(model.cache_tier(), -1) << "nothing was sent";
    // Once the instant has passed, the next week's counts, not a wrapped difference.
    now = kMonday3 + kWeek - 300;
    // The stored reset is now 604500 seconds in the past. Subtracting unsigned stamps would wrap
    // to 4294362796 and look like ample time, so the model has to move to the next reset first;
    // that one is 300 seconds away, inside the closing span.
    EXPECT_FALSE(model.Available());
    EXPECT_EQ(model.resetstamp(), kMonday3 + kWeek);
}

TEST_F(TrionesModelTest, EnemyWordsGiveArmiesAndPrefixes) {
    // Armies are 6-bit fields and levels are whole bytes, both lowest first. 0x0480C441 & 63 is 1
    // and (0x0480C441 >> 6) & 63 is 17. The fifth level, 0xC8 = 200, sits above bit 31, which is
    // why the level word needs 64 bits.
    const std::uint64_t armies = 0x0480C441, levels = 0xC800320523ull;
    const int expectedArmies[] = {1, 17, 12, 32, 4};
    const int expectedLevels[] = {35, 5, 50, 0, 200};
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(EnemyArmy(armies, j), expectedArmies[j]) << j;
        EXPECT_EQ(EnemyLevel(levels, j), expectedLevels[j]) << j;
    }
    EXPECT_EQ(model.PrefixOf(35), "Savage");
    EXPECT_EQ(model.PrefixOf(50), "Dread");
    EXPECT_EQ(model.PrefixOf(5), "");
    PB::S_Triones_Info_0x1D0 info;
    info.info = 1;
    info.count = 0;
    info.enemy = {static_cast<std::uint32_t>(armies)};
    info.enemyLv = {levels};
    model.OnInfo(info);
    EXPECT_EQ(model.Tiers()[0].heroes[1], 17);
    EXPECT_EQ(model.Tiers()[0].levels[0], "Savage");
    EXPECT_EQ(model.Tiers()[1].heroes[0], 0) << "no enemy word reads 0";
}

TEST_F(TrionesModelTest, TriesUsedStopAtFive) {
    PB::S_Triones_BattleResult_0x1D2 result;
    result.win = 1;
    result.newinfo(0x2);
    result.count(1);
    // Each result adds its count, so six of them would make 6 without the limit.
    for (int i = 0; i < 6; ++i) model.OnResult(result);
    EXPECT_EQ(model.times(), 5);
    EXPECT_EQ(model.LeftTimes(), 0);
    PB::S_Triones_BattleResult_0x1D2 noCount;
    noCount.win = 1;
    // Taken at face value, 0x5 would set tier 0 to level 4; the level 1 left by the earlier 0x2
    // shows that the word was ignored.
    noCount.newinfo(0x5);
    model.OnResult(noCount);
    EXPECT_EQ(model.Tiers()[0].level, 1) << "a result without count changes nothing";
}

TEST_F(TrionesModelTest, ARefusedSweepIsNoLongerPending) {
    // An hour past the reset the next one is almost a week off, so the sweep is not turned away by
    // the closing span and does become pending.
    now = kMonday3 + 3600;
    model.InitTime();
    model.Wipe(0, 0);
    ASSERT_TRUE(model.cache_wipe());
    PB::S_Triones_Battle_0x1D1 refusal;
    refusal.result = 2;
    model.OnBattleReply(refusal);
    EXPECT_FALSE(model.cache_wipe());
    EXPECT_EQ(sysmsgs, std::vector<int>{TrionesModel::kNoTriesMessage});
    int wipes = 0;
    // The listener refers to the local counter, so it is removed before the test body ends.
    const auto id = model.trionesWipe->AddListener([&wipes] { ++wipes; });
    PB::S_Triones_BattleResult_0x1D2 fight;
    fight.win = 1;
    fight.newinfo(0x2);
    fight.count(1);
    model.OnResult(fight);
    model.trionesWipe->RemoveListener(id);
    EXPECT_EQ(wipes, 0) << "a later fight's result is not taken for the refused sweep";
}

TEST_F(TrionesModelTest, TiersPastTheWordsEightFieldsReadClosedAndRowsPast9AreSkipped) {
    // SetUp has already initialized the model with three tiers; it is cleaned up before the tables
    // are swapped, and TearDown later pairs with the second Initialize.
    model.Cleanup();
    model.tierTable = std::make_shared<TrionesTierTable>();
    model.armyTable = std::make_shared<TrionesArmyTable>();
    model.constTable = std::make_shared<Core::ConstVarsTable>();
    for (int id = 0; id <= 10; ++id) AddTier(id, 0);
    model.Initialize();
    ASSERT_EQ(model.TierCount(), 10) << "tier 10 has no slot";
    EXPECT_EQ(model.GetConfig(10), nullptr);
    // Eight digits of 2 open tiers 0 to 7 at level 1. The 32-bit word has no digit left for tiers
    // 8 and 9, so the usual Wednesday rule for closed tiers applies to them.
    Info(0x22222222);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(model.Tiers()[i].isOpen, O) << i;
    EXPECT_EQ(model.Tiers()[8].isOpen, T);
    EXPECT_EQ(model.Tiers()[9].isOpen, L);
}

TEST_F(TrionesModelTest, TheRedPointWantsTriesAndAnOpenTierWithBossesLeft) {
    Info(0x3);
    EXPECT_TRUE(redPoint) << "tier 0 has beaten two bosses";
    // Both digits are 6, level 5, and tier 2 is closed. Tries are still left, so it is the lack of
    // a boss to fight that clears the point.
    Info(0x66);
    EXPECT_FALSE(redPoint) << "both open tiers are beaten";
}

} // namespace
} // namespace Vek::Module::Triones
