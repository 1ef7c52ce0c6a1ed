// The farm model against the server's farm messages: field states, the two
// reminders, the daily totals, the level-up reply, ignored ids, and the price, yield
// and bar rules the screens share.

#include "player/farm/FarmPrices.h"
#include "player/farm/FarmlandModel.h"

#include "../city/CityTestSupport.h"
#include "proto/MinionFarmInfo.h"
#include "proto/S_Minion_FarmHarvest_0x53C.h"
#include "proto/S_Minion_FarmInfo_0x53A.h"
#include "proto/S_Minion_FarmLevelup_0x53D.h"
#include "proto/S_Minion_FarmPlantAll_0x53E.h"
#include "proto/S_Minion_FarmPlant_0x53B.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::Farmland {
namespace {

using ImperialCity::Test::Bundle;
namespace PB = Core::PB;

// Builds one planting row. The tests depend on the layout of `cost`: the first entry is the
// currency's item id and the prices follow, one for each further planting of the day, so {20002,
// 50} charges 50 of item 20002. Target and type together pick the row, which lets target 1 appear
// twice in the table with different growing times.
FarmBlockConfig Crop(std::int32_t target, std::int32_t type, std::vector<std::int32_t> cost,
                     std::int32_t timecost, std::int32_t yield = 100, float multiple = 1.0f) {
    FarmBlockConfig row;
    row.target(target);
    row.type(type);
    row.reward = std::make_unique<PB::ItemNum>();
    row.reward->id(target == 1 ? 21000 : 21001);
    row.reward->num(yield);
    row.cost = std::move(cost);
    row.icon("ripe");
    row.field("crop");
    row.timecost(timecost);
    row.multiple(multiple);
    return row;
}

// The bonuses grow by 10 and 6 per level, so Level(2, 100) carries 20 and 12, and a yield test can
// tell from its result which of the two was applied.
FarmLevelConfig Level(std::int32_t level, std::int32_t experience) {
    FarmLevelConfig row;
    row.level(level);
    row.bonousSupply(10 * level);
    row.bonousMunitions(6 * level);
    row.experience(experience);
    row.upgradeCost(100);
    return row;
}

// `word` packs the state: 0x10000 marks an unlocked field, the low byte holds the crop's target
// and the byte above it the type, so 0x10101 is target 1, type 1. `time` is the seconds left, with
// 0 meaning ripe once a crop is set, and `count` is the day's plantings.
PB::MinionFarmInfo Field(std::uint32_t id, std::uint32_t word, std::uint32_t time = 0,
                         std::uint32_t level = 0, std::uint32_t count = 0) {
    PB::MinionFarmInfo info;
    info.farmid = id;
    info.type = word;
    info.time = time;
    info.level = level;
    info.count = count;
    return info;
}

// The model is the last member, so it is destroyed first, while the signal and the configuration
// it points to still exist.
struct FarmFixture : ::testing::Test {
    Engine::Signal<> tick;
    std::uint32_t now = 1000;
    std::int32_t limit = 2;
    // Keeps the last value given for each reminder. Reading an id that was never set yields false
    // through operator[], so only remindCalls can tell "not called" from "switched off".
    std::map<std::int32_t, bool> reminders;
    int remindCalls = 0;
    std::unique_ptr<Core::ConfigManager> config;
    FarmlandModel model;

    void SetUp() override {
        Core::ConfigManager::AddRegistrar(&RegisterFarmTables);
        Bundle bundle;
        bundle.Table("farm_block", ImperialCity::Test::RowList<FarmBlockConfig>(
                                       Crop(1, 0, {20002, 0, 100, 200, 400}, 120),
                                       Crop(2, 0, {20002, 50}, 120), Crop(1, 1, {20001, 10, 20, 30}, 60)));
        bundle.Table("farm_level", ImperialCity::Test::RowList<FarmLevelConfig>(Level(0, 50), Level(1, 0)));
        bundle.Table("const_vars", ImperialCity::Test::RowList<PB::ConstVarsConfig>(
                                       ImperialCity::Test::Const(FarmlandModel::kMinutePriceConst, 25)));
        Engine::AssetPtr asset = bundle.Asset();
        config = std::make_unique<Core::ConfigManager>();
        // Hands back the same bundle for whatever name is asked and calls back before returning,
        // so no test has to wait for a load.
        config->assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        config->Initialize();
        model.configManager = config.get();
        model.tick = &tick;
        model.serverNow = [this] { return now; };
        model.farmLimit = [this] { return limit; };
        model.remind = [this](std::int32_t id, bool on) {
            reminders[id] = on;
            ++remindCalls;
        };
        model.Initialize();
    }

    // The clock moves before the signal fires, so a listener that reads serverNow sees the new
    // second.
    void Second() {
        ++now;
        tick.Dispatch();
    }

    // Takes any number of fields, none included. The low byte of classcount is the day's total for
    // type 0 and the next byte that for type 1, so 0x0302 gives 2 and 3.
    template <class... Fields>
    void State(std::uint32_t classcount, Fields&&... fields) {
        PB::S_Minion_FarmInfo_0x53A message;
        message.info = ImperialCity::Test::RowList<PB::MinionFarmInfo>(std::forward<Fields>(fields)...);
        message.classcount = classcount;
        model.OnFarmInfo(message);
    }
};

TEST_F(FarmFixture, TheStateWordLocksBelowTheUnlockBitAndEmptiesAtIt) {
    // 0xFFFF has every bit below the unlock bit set and is still locked, whatever crop those bits
    // seem to name. Field 3 is of type 1, so its timemax is that row's 60 and not the 120 of type
    // 0.
    State(0, Field(0, 0xFFFF), Field(1, 0x10000), Field(2, 0x10001, 30), Field(3, 0x10101, 0),
          Field(9, 0x10000));
    EXPECT_EQ(model.GetBlockInfo(0)->status, FarmBlockStatus::Locked);
    EXPECT_EQ(model.GetBlockInfo(1)->status, FarmBlockStatus::Empty);
    EXPECT_EQ(model.GetBlockInfo(2)->status, FarmBlockStatus::Growing);
    EXPECT_EQ(model.GetBlockInfo(2)->timer(), 30);
    EXPECT_EQ(model.GetBlockInfo(3)->status, FarmBlockStatus::Ripe);
    EXPECT_EQ(model.GetBlockInfo(3)->timemax, 60);
    EXPECT_EQ(model.GetBlockInfo(9), nullptr);
}

TEST_F(FarmFixture, ARipeCropRemindsAtOnceAndAGrowingOneInTheSecondItRipens) {
    State(0, Field(0, 0x10001, 0));
    EXPECT_TRUE(reminders[FarmlandModel::kHarvestRemind]);

    State(0, Field(0, 0x10001, 30));
    EXPECT_FALSE(reminders[FarmlandModel::kHarvestRemind]);
    // With 30 seconds left, 29 ticks leave one, and the reminder has to stay off until the
    // thirtieth.
    for (int s = 0; s < 29; ++s) Second();
    EXPECT_FALSE(reminders[FarmlandModel::kHarvestRemind]);
    Second();
    EXPECT_TRUE(reminders[FarmlandModel::kHarvestRemind]);
}

TEST_F(FarmFixture, RepeatedStatesLeaveOneTickAndLogoutTakesItOff) {
    State(0, Field(0, 0x10000));
    State(0, Field(0, 0x10000));
    EXPECT_EQ(tick.ListenerCount(), 1u);
    model.Logout();
    EXPECT_EQ(tick.ListenerCount(), 0u);
    State(0);
    // The model is not told that its listener is gone, so the next message has to hook the tick
    // again, whatever the model remembers of the earlier one.
    tick.RemoveAllListeners(); // the time manager drops the session's hooks at logout
    State(0);
    EXPECT_EQ(tick.ListenerCount(), 1u);
    model.Cleanup();
    EXPECT_EQ(tick.ListenerCount(), 0u);
}

TEST_F(FarmFixture, ThePlantReminderFollowsTheEmptyFieldsWithPlantingsLeft) {
    State(0, Field(0, 0x10000, 0, 0, 2));
    EXPECT_FALSE(reminders[FarmlandModel::kPlantRemind]);
    // Two plantings against a limit of 2 leave none, so an empty field alone raises no reminder.
    // The new day sets the count to 0 and checks the reminders again without a server message.
    model.OnPassday();
    EXPECT_EQ(model.GetBlockInfo(0)->planted, 0);
    EXPECT_TRUE(reminders[FarmlandModel::kPlantRemind]);
}

TEST_F(FarmFixture, APlantReplyTakesTheTotalsAndWithoutThemZeroesThem) {
    State(0x0302, Field(0, 0x10000));
    EXPECT_EQ(model.PlantedType0(), 2);
    EXPECT_EQ(model.PlantedType1(), 3);
    std::vector<std::int32_t> planted;
    model.plantSignal->AddListener([&](std::int32_t id) { planted.push_back(id); });
    // classcount stays unset in this reply, and the model takes that as totals of zero instead of
    // keeping 2 and 3.
    PB::S_Minion_FarmPlant_0x53B reply;
    reply.result = 0;
    reply.info = std::make_unique<PB::MinionFarmInfo>(Field(0, 0x10001, 120));
    model.OnFarmPlant(reply);
    EXPECT_EQ(planted, std::vector<std::int32_t>{0});
    EXPECT_EQ(model.PlantedType0(), 0);
    EXPECT_EQ(model.PlantedType1(), 0);
}

TEST_F(FarmFixture, RefusedRepliesAndFieldsAboveEightChangeNothing) {
    State(0x01, Field(0, 0x10000));
    PB::S_Minion_FarmPlantAll_0x53E batch;
    // A nonzero result refuses the batch: the growing field it carries is not applied and the
    // total stays at 1.
    batch.result = 3;
    batch.info = ImperialCity::Test::RowList<PB::MinionFarmInfo>(Field(0, 0x10001, 60));
    model.OnFarmBatchPlant(batch);
    EXPECT_EQ(model.GetBlockInfo(0)->status, FarmBlockStatus::Empty);
    EXPECT_EQ(model.PlantedType0(), 1);

    // Counts calls, because a reminder set again to the same value would leave the map unchanged.
    const int calls = remindCalls;
    PB::S_Minion_FarmHarvest_0x53C harvest;
    harvest.result = 1;
    harvest.info = std::make_unique<PB::MinionFarmInfo>(Field(0, 0x10000));
    model.OnFarmHarvest(harvest);
    EXPECT_EQ(remindCalls, calls); // no reminder check

    PB::S_Minion_FarmPlant_0x53B plant;
    plant.result = 0;
    plant.info = std::make_unique<PB::MinionFarmInfo>(Field(9, 0x10001, 60));
    model.OnFarmPlant(plant);
    for (const FarmBlockInfo& block : model.Blocks()) EXPECT_NE(block.status, FarmBlockStatus::Growing);
}

TEST_F(FarmFixture, AHarvestSignalsTheFieldWithItsCropAndType) {
    State(0, Field(4, 0x10002, 0));
    std::int32_t signalled = -1, type = -1;
    model.harvestSignal->AddListener([&](std::int32_t id, std::int32_t harvestType, const FarmItems&) {
        signalled = id;
        type = harvestType;
    });
    PB::S_Minion_FarmHarvest_0x53C reply;
    reply.result = 0;
    reply.harvestType(2);
    // The reply already describes the emptied field, so its word no longer names a crop.
    reply.info = std::make_unique<PB::MinionFarmInfo>(Field(4, 0x10000));
    model.OnFarmHarvest(reply);
    // The signalled id holds the field in its low byte and a 2 in the next one, 4 + 512 = 516, so
    // a listener must mask it to get the field.
    EXPECT_EQ(signalled, 4 | 2 << 8);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(model.GetBlockInfo(4)->status, FarmBlockStatus::Empty);
}

TEST_F(FarmFixture, ALevelUpRaisesTheFieldAndAtTheTopStillSignals) {
    State(0, Field(0, 0x10000, 0, 0), Field(1, 0x10000, 0, 1));
    int signals = 0;
    model.levelUpSignal->AddListener([&](std::int32_t) { ++signals; });
    // The level table ends at 1, so field 1 stays there, yet the signal fires for it too. A
    // listener cannot take the signal as proof that the level rose.
    for (std::uint32_t id : {0u, 1u}) {
        PB::S_Minion_FarmLevelup_0x53D reply;
        reply.result = 0;
        reply.farmid(id);
        model.OnFarmLevelUp(reply);
    }
    EXPECT_EQ(model.GetBlockInfo(0)->level, 1);
    EXPECT_EQ(model.GetBlockInfo(1)->level, 1); // no row for level 2
    EXPECT_EQ(signals, 2);
}

TEST_F(FarmFixture, AFieldWhoseCropOrLevelHasNoRowShowsNoCropAndCountsAsTheTop) {
    // A field can be growing while conf and lconf are both null, so code that draws it must test
    // them first.
    State(0, Field(0, 0x10003, 40, 7));
    const FarmBlockInfo& block = *model.GetBlockInfo(0);
    EXPECT_EQ(block.status, FarmBlockStatus::Growing);
    EXPECT_EQ(block.conf, nullptr);
    EXPECT_TRUE(block.spriteName.empty());
    EXPECT_EQ(block.lconf, nullptr);
    EXPECT_FALSE(block.CanLevelUp());
}

TEST(FarmPrices, PlantingsArePricedByTheDaysCountCappedAtTheLastPrice) {
    const FarmBlockConfig row = Crop(1, 0, {20002, 0, 100, 200, 400}, 120);
    // The index into cost is 1 plus the plantings already made, held at the last entry. Three
    // plantings from a count of 1 take cost[2] to cost[4]; three from a count of 3 start at
    // cost[4] and stay there, 1200 in all.
    EXPECT_EQ(PlantingPrice(row, 1)->amount, 100); // the second planting: cost[2]
    EXPECT_EQ(PlantingPrice(row, 1, 3)->amount, 100 + 200 + 400);
    EXPECT_EQ(PlantingPrice(row, 3, 3)->amount, 400 * 3);
    EXPECT_EQ(PlantingPrice(row, 0)->currency, kSilverItemId);
    const FarmBlockConfig three = Crop(1, 1, {20001, 10, 20}, 60);
    EXPECT_EQ(PlantingPrice(three, 5)->amount, 20);
    EXPECT_EQ(PlantingPrice(three, 5)->currency, kGoldItemId);
}

TEST(FarmPrices, ACostListWithoutAPriceRefusesThePlanting) {
    // The result is empty here, unlike the free first planting above, which has a price of 0.
    // Callers must test it before they dereference it.
    EXPECT_FALSE(PlantingPrice(Crop(1, 0, {20002}, 120), 0));
    EXPECT_FALSE(PlantingPrice(Crop(1, 0, {}, 120), 0));
}

TEST(FarmPrices, InstantFinishYieldAndBars) {
    // A started minute counts in full and ten units of the price make one gold: 61 seconds are two
    // minutes, 2 * 25 = 50, so 5; 60 seconds are one, 25, which comes down to 2.
    EXPECT_EQ(InstantFinishGold(25, 61), 5);
    EXPECT_EQ(InstantFinishGold(25, 60), 2);
    EXPECT_EQ(InstantFinishGold(25, 0), 0);
    const FarmLevelConfig level = Level(2, 100);
    // Yield, multiple and level bonus are multiplied: 100 * 1.5 * 1.2 = 180. Target 2 gives 60 *
    // 1.2 = 72, so it takes the bonus of 10 per level as well, not the one of 6.
    EXPECT_EQ(DisplayedYield(Crop(1, 1, {20001, 1}, 60, 100, 1.5f), &level), 180);
    EXPECT_EQ(DisplayedYield(Crop(2, 0, {20001, 1}, 60, 60, 1.0f), &level), 72);
    // A total of zero counts as a full bar, so there is no division by zero.
    EXPECT_FLOAT_EQ(FillRatio(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(FillRatio(30, 120), 0.25f);
    FarmBlockInfo field;
    field.status = FarmBlockStatus::Empty;
    field.planted = 3;
    // A count above the limit gives 0, not -1.
    EXPECT_EQ(PlantingsLeft(2, field), 0);
}

} // namespace
} // namespace Vek::Module::Farmland
