// The horse farm's arithmetic: summon and identify words, the identify cycle, the
// production countdown, the silver price table, and the farm's replies.

#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseSignals.h"
#include "proto/C_Horse_Identify_0x502.h"
#include "proto/S_Horse_Merge_0x506.h"
#include "proto/S_Horse_Wake_0x507.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

// The low four bits carry the reply code and the bits above them the kind, so code must stay below
// 16. Code 1 with kind 3 gives 0x31.
constexpr std::uint32_t Result(int code, int kind) { return static_cast<std::uint32_t>(kind << 4 | code); }
// Packs two counters into one word, low half first; a low value above 65535 would spill into the
// high one. Pair16(5, 8) is 0x00080005.
constexpr std::uint32_t Pair16(int low, int high) { return static_cast<std::uint32_t>(high << 16 | low); }

class HorseFarmTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // Constants, level rows and ports must all be in place before farm.Initialize, because the
    // farm takes its starting values from them there.
    HorseFarmTest() {
        Core::Testing::BundleBuilder bundle;
        // Rows 83, 89 and 91 give the summon prices, the identify price and the identify cycle.
        // Rows 1291 and 1292 belong together: the first holds the summon counts at which a price
        // starts, the second the price from that count on.
        bundle.Table("const_vars",
                     Core::Testing::Rows(Const(83, {100, 200, 300}), Const(89, {50}), Const(91, {10}),
                                         Const(1291, {0, 3, 5}), Const(1292, {10, 20, 40})));
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        Core::RegisterDataConfigs(config);
        config.Initialize();
        levels[1].maxCapacity(10);
        levels[1].maxSummon(5);
        // The interval for one horse is the gap divided by the item count, here 600 / 4 = 150.
        levels[1].produceGapTime(600);
        levels[1].produceItemCount(4);
        levels[2].maxCapacity(20);
        levels[2].level(2);
        levels[2].produceGapTime(600);
        // A count of zero cannot be divided by; this row checks that the interval is then left
        // alone.
        levels[2].produceItemCount(0);
        // Returns a pointer into the map, which stays valid because map nodes do not move. Another
        // structure type or an unknown level gives null.
        farm.ports.levelRow = [this](int type, int level) -> const HorseFarmPorts::LevelRow* {
            const auto found = levels.find(level);
            return type == HorseFarmItem::kFarmStructureType && found != levels.end() ? &found->second
                                                                                      : nullptr;
        };
        farm.ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        // The clock is read at each call, so a test moves time by assigning to now.
        farm.ports.now = [this] { return now; };
        farm.pm = &pm;
        farm.Initialize();
    }

    Core::ConfigManager config;
    std::map<int, HorseFarmPorts::LevelRow> levels;
    HorseFarmItem farm;
    std::vector<int> sysmsgs;
    std::int64_t now = 500;
};

// A new farm starts full: its wild horses equal the capacity of level 1.
TEST_F(HorseFarmTest, DefaultsComeFromTheConstantsAndTheFirstLevel) {
    EXPECT_EQ(farm.leftIdentifyCount, 10);
    EXPECT_EQ(farm.summonMoney, 100);
    EXPECT_EQ(farm.identifyMoney, 50);
    EXPECT_EQ(farm.horseMaxCount, 10);
    EXPECT_EQ(farm.wildHorseCount, 10);
    EXPECT_EQ(farm.commonmax(), 5);
    EXPECT_EQ(farm.Circle(), 150);
}

// The thresholds 0, 3 and 5 are spread into one entry for each count: counts 0 to 2 cost 10,
// counts 3 and 4 cost 20, and count 5 costs 40.
TEST_F(HorseFarmTest, ThePriceTableHoldsOnePriceForEveryCountBetweenTheThresholds) {
    EXPECT_EQ(farm.prices, (std::vector<int>{10, 10, 10, 20, 20, 40}));
    farm.silverSummonCount = 2;
    // Pricing starts at the summons already made: entries 2, 3 and 4 are 10, 20 and 20.
    EXPECT_EQ(farm.BatchSummon(3), 10 + 20 + 20);
    farm.silverSummonCount = 5;
    EXPECT_EQ(farm.BatchSummon(2), 80) << "past the table every summon costs the last price";
    EXPECT_EQ(farm.BatchSummon(0), 0);
}

// The summon word holds the summons done in its low half and the total in its high half, so 5 of 8
// leaves 8 - 5 = 3 still to come. The wild horse word holds the common count low and the senior
// count high.
TEST_F(HorseFarmTest, TheFarmInfoUnpacksItsSummonAndWildHorseWords) {
    farm.LoadHorse_Info_0x500(90, 1, Pair16(5, 8), Pair16(3, 2), 0, 4);
    EXPECT_EQ(farm.summonedTimes, 5);
    EXPECT_EQ(farm.summoningTimes, 3);
    EXPECT_EQ(farm.wildHorseCount, 3);
    EXPECT_EQ(farm.seniorWildHorseCount, 2);
    EXPECT_EQ(farm.leftIdentifyCount, 10) << "0 reads the whole cycle";
    // Five summons would point past a row of three prices, so the index is held at the last entry.
    EXPECT_EQ(farm.summonMoney, 300) << "a gold row shorter than the summons gives its last price";
    EXPECT_EQ(farm.timeStamp, 500);
}

// Zero words in the reply mean no news rather than a count of zero. The summon counters and price
// stay, and the new horse is added to the senior ones locally.
TEST_F(HorseFarmTest, ASummonReplyWithoutAWildHorseWordAddsASeniorHorse) {
    farm.seniorWildHorseCount = 1;
    farm.LoadHorse_Summon_0x501(Result(1, 3), 0, 0, 7);
    EXPECT_EQ(farm.seniorWildHorseCount, 2);
    EXPECT_EQ(farm.summonMoney, 100) << "a zero summon word keeps the counters";
    EXPECT_EQ(farm.silverSummonCount, 7);
    // Both refusals carry fresh-looking counters and a silver count of 9 on purpose, so that
    // applying any of them would show.
    farm.LoadHorse_Summon_0x501(Result(2, 3), Pair16(1, 5), 0, 9);
    farm.LoadHorse_Summon_0x501(Result(3, 2), Pair16(1, 5), 0, 9);
    EXPECT_EQ(sysmsgs, (std::vector<int>{11, 378}));
    EXPECT_EQ(farm.silverSummonCount, 7) << "refusals change nothing";
}

// One identify reply with the stock before and after it. Kind 1 takes a common horse, kind 2 a
// senior one, and kind 3 a batch as large as the uid list.
struct IdentifyCase {
    const char* name;
    int kind;
    int uids;
    int common, senior; // before
    int commonAfter, seniorAfter;
};

// GoogleTest finds this overload by argument lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const IdentifyCase& tested, std::ostream* out) { *out << tested.name; }

class IdentifyKindsTest : public HorseFarmTest, public ::testing::WithParamInterface<IdentifyCase> {};

TEST_P(IdentifyKindsTest, EachKindTakesItsHorses) {
    const IdentifyCase& c = GetParam();
    farm.wildHorseCount = c.common;
    farm.seniorWildHorseCount = c.senior;
    // The uids are all zero because only their number matters to the counters.
    farm.Load_Horse_Identify_0x502(Result(1, c.kind),
                                   std::vector<std::uint32_t>(static_cast<std::size_t>(c.uids), 0u), 0);
    EXPECT_EQ(farm.wildHorseCount, c.commonAfter);
    EXPECT_EQ(farm.seniorWildHorseCount, c.seniorAfter);
}

// A batch uses up senior horses first and takes the remainder from the common ones: five uids
// against 3 senior and 4 common leave 0 and 4 - 2 = 2. Nine uids against 3 and 2 stop at zero. The
// case names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, IdentifyKindsTest,
    ::testing::Values(IdentifyCase{"BatchWithinTheSeniorOnes", 3, 2, 4, 3, 4, 1},
                      IdentifyCase{"BatchTakesTheRestFromTheCommonOnes", 3, 5, 4, 3, 2, 0},
                      IdentifyCase{"BatchNeverLeavesLessThanNone", 3, 9, 2, 3, 0, 0},
                      IdentifyCase{"Senior", 2, 1, 4, 3, 4, 2}, IdentifyCase{"Common", 1, 1, 4, 3, 3, 3}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(HorseFarmTest, TheIdentifyCycleCountsDownAndWraps) {
    farm.leftIdentifyCount = 10;
    farm.Load_Horse_Identify_0x502(Result(1, 1), {0}, 0);
    EXPECT_EQ(farm.leftIdentifyCount, 9);
    // Ten uids are a full cycle, and the count goes back to 10. A plain wrap from 9 would have
    // given 9 - 10 + 10 = 9.
    farm.Load_Horse_Identify_0x502(Result(1, 3), std::vector<std::uint32_t>(10, 0u), 0);
    EXPECT_EQ(farm.leftIdentifyCount, 10) << "a whole cycle at once";
    farm.leftIdentifyCount = 2;
    // Here the batch crosses the end of the cycle: 2 - 3 is -1, and adding 10 gives 9.
    farm.Load_Horse_Identify_0x502(Result(1, 3), std::vector<std::uint32_t>(3, 0u), 0);
    EXPECT_EQ(farm.leftIdentifyCount, 9);
}

// Production stands still in a full farm, so taking a horse from one has to start a new interval
// of 150 at the current time. A farm with room left keeps the countdown already running.
TEST_F(HorseFarmTest, IdentifyingFromAFullFarmRestartsTheCountdown) {
    farm.time = 33;
    farm.wildHorseCount = 9;
    farm.Load_Horse_Identify_0x502(Result(1, 1), {0}, 0);
    EXPECT_EQ(farm.time, 33u) << "the farm was not full";
    farm.wildHorseCount = 10;
    now = 700;
    farm.Load_Horse_Identify_0x502(Result(1, 1), {0}, 0);
    EXPECT_EQ(farm.time, 150u);
    EXPECT_EQ(farm.timeStamp, 700);
    // Fullness is judged by the horses the reply names, not by the single one a
    // common identification takes off the counters.
    farm.time = 33;
    farm.wildHorseCount = 9;
    // Two uids but one horse taken: 9 - 1 + 2 reaches the capacity of 10, so the farm counts as
    // having been full.
    farm.Load_Horse_Identify_0x502(Result(1, 1), {0, 0}, 0);
    EXPECT_EQ(farm.time, 150u);
}

// The busy flag must drop on refusals too, or no further identification could start. The stock
// stays at 4.
TEST_F(HorseFarmTest, AFailedIdentifyFreesTheNextOne) {
    for (int code : {2, 3}) {
        farm.isIdentifing = true;
        farm.wildHorseCount = 4;
        farm.Load_Horse_Identify_0x502(Result(code, 1), {}, 0);
        EXPECT_FALSE(farm.isIdentifing) << "code " << code;
        EXPECT_EQ(farm.wildHorseCount, 4);
    }
    // Messages add up over both passes, so a single 11 means that only one of the two codes is
    // told.
    EXPECT_EQ(sysmsgs, (std::vector<int>{11}));
}

TEST_F(HorseFarmTest, IdentifyingSendsTheSeniorKindWhileSeniorHorsesWait) {
    farm.seniorWildHorseCount = 1;
    farm.IdentifyHorse();
    const auto sent = Sent<PB::C_Horse_Identify_0x502>();
    ASSERT_EQ(sent.size(), 1u);
    // The request uses the same kind numbers as the replies: 2 is senior.
    EXPECT_EQ(sent[0]->type, 2u);
}

TEST_F(HorseFarmTest, ALevelRowThatProducesNothingKeepsTheInterval) {
    EXPECT_EQ(farm.Circle(), 150);
    // The level still applies its capacity of 20; only the interval is kept from level 1.
    farm.OnUpLevel(HorseFarmItem::kFarmStructure, 2);
    EXPECT_EQ(farm.horseMaxCount, 20);
    EXPECT_EQ(farm.Circle(), 150);
}

// The summon word is read only from a list of at least 13 entries. With Pair16(1, 9) that gives 1
// summon done and 9 - 1 = 8 left.
TEST_F(HorseFarmTest, ADayListOfTwelveEntriesLeavesTheSummonsAlone) {
    farm.summonedTimes = 4;
    farm.HandlePassDay(std::vector<std::uint64_t>(12, Pair16(1, 9)));
    EXPECT_EQ(farm.summonedTimes, 4);
    farm.HandlePassDay(std::vector<std::uint64_t>(13, Pair16(1, 9)));
    EXPECT_EQ(farm.summonedTimes, 1);
    EXPECT_EQ(farm.summoningTimes, 8);
}

TEST_F(HorseFarmTest, MergeAndAwakeRepliesRaiseForEveryCodeThatIsNeitherSilentNorARefusal) {
    HorseIdentify identify;
    std::vector<int> told;
    identify.showSysmsg = [&](int id) { told.push_back(id); };
    std::vector<std::uint32_t> merged, awakened;
    // The two signals pass the uid in different places, second for a merge and first for an
    // awakening, so each listener keeps a different argument.
    HorseAwakeSignal::horseMergeBackeSignal.AddListener(
        [&](std::uint32_t, std::uint32_t uid) { merged.push_back(uid); });
    HorseAwakeSignal::horseAwakeBackeSignal.AddListener(
        [&](std::uint32_t uid, std::uint32_t) { awakened.push_back(uid); });
    for (std::uint32_t result : {0u, 1u, 2u, 4u, 7u, 8u, 12u}) {
        PB::S_Horse_Merge_0x506 merge;
        merge.result = result;
        // The uid repeats the result code, so the recorded uids tell which codes raised the
        // signal.
        merge.uid = result;
        identify.OnHoserMerge(merge);
        PB::S_Horse_Wake_0x507 wake;
        wake.result = result;
        wake.uid = result;
        identify.OnHorseAwake(wake);
    }
    EXPECT_EQ(merged, (std::vector<std::uint32_t>{0, 1, 8, 12}));
    EXPECT_EQ(awakened, (std::vector<std::uint32_t>{0, 1, 8, 12}));
    EXPECT_EQ(told, (std::vector<int>{368, 1053, 1050}));
    // These signals are static while the listeners refer to local vectors, so they must be removed
    // before the test returns. The checks above use EXPECT, since a failed ASSERT would leave
    // early and skip this.
    HorseAwakeSignal::horseMergeBackeSignal.RemoveAllListeners();
    HorseAwakeSignal::horseAwakeBackeSignal.RemoveAllListeners();
}

// The first argument is the type and the second the reply code. Code 1 succeeds and raises the
// save signal, while code 3 raises the failure signal and a message instead.
TEST_F(HorseFarmTest, ARefusedKeepOrDiscardIsToldAndReleasesTheRefineWindow) {
    std::vector<bool> saved;
    int refused = 0;
    farm.horseConciseSaveSignal->AddListener([&](bool kept) { saved.push_back(kept); });
    farm.horseConciseSaveFailSignal->AddListener([&] { ++refused; });
    farm.HorseConciseSave(1, 1);
    farm.HorseConciseSave(0, 3);
    EXPECT_EQ(saved, std::vector<bool>{false}) << "type 1 discarded";
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(sysmsgs, std::vector<int>{369});
}

TEST_F(HorseFarmTest, ACandidateOpensTheClosedRefineWindowBeforeItIsAnnounced) {
    bool open = false;
    std::vector<std::uint32_t> opened;
    std::vector<std::pair<bool, std::vector<std::uint32_t>>> told;
    farm.ports.refineWindowOpen = [&] { return open; };
    // Stands in for the window and reports itself loaded at once; the candidate is announced
    // through that callback.
    farm.ports.openRefineWindow = [&](std::uint32_t uid, std::shared_ptr<HorseItem>,
                                      std::vector<std::uint32_t>, std::function<void()> loaded) {
        opened.push_back(uid);
        loaded();
    };
    farm.horseConciseSignal->AddListener([&](std::shared_ptr<HorseItem>, bool animation,
                                             std::vector<std::uint32_t> attrs,
                                             bool) { told.emplace_back(animation, attrs); });
    // The 64-bit word is split into its low half 0x0201 and high half 0x08, and the extra value 12
    // is appended. An extra value of 0 adds no third entry, as the second call shows.
    EXPECT_TRUE(farm.HorseConcise(1, 42, 3001, 0x0000000800000201ull, 12));
    open = true;
    EXPECT_TRUE(farm.HorseConcise(1, 42, 3001, 0x0201ull, 0));
    EXPECT_EQ(opened, std::vector<std::uint32_t>{42});
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], (std::pair<bool, std::vector<std::uint32_t>>{false, {0x0201, 0x08, 12}}))
        << "the window opened for it shows it without the effect";
    EXPECT_EQ(told[1], (std::pair<bool, std::vector<std::uint32_t>>{true, {0x0201, 0}}));
}

} // namespace
} // namespace Vek::Module::Horse::Testing
