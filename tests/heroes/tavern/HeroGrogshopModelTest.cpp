/*
 * Checks the tavern model's numbers against a small constants table built in memory: the recruits
 * left until the special one, the recruit prices and currency, and the free recruit's countdown.
 * Load packs the rows into an asset, lets the config manager read it and only then initializes the
 * model, which takes its values from there. The countdown test needs no table and drives the model
 * through its counter port instead.
 */
#include "data/config/ConfigManager.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "proto/ConstVarsConfig.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Hero;
namespace PB = Vek::Core::PB;

namespace {

using Vek::Core::Testing::Const;

class TavernTest : public ::testing::Test {
protected:
    void Load(std::vector<int> special, bool withCurrency = false) {
        std::vector<PB::ConstVarsConfig> rows;
        rows.push_back(Const(7, std::move(special)));
        rows.push_back(Const(16, {501, 2}));
        rows.push_back(Const(17, {280}));
        rows.push_back(Const(56, {2600}));
        // Row 1474 is optional, so that a test can see the currency both with and without it.
        if (withCurrency) rows.push_back(Const(1474, {2}));
        Core::Testing::BundleBuilder bundle;
        bundle.Table("const_vars", rows);
        const Engine::AssetPtr asset = bundle.Asset();
        // The callback runs inside the call, so the table is there before the model is
        // initialized. The asset is captured by value because the loader outlives this function.
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        config.Initialize();
        model.configManager = &config;
        model.Initialize();
    }

    // Declared before the model, which keeps a pointer to it, and therefore destroyed after it.
    Core::ConfigManager config;
    HeroGrogshopModel model;
};

TEST_F(TavernTest, TheSpecialCounterRunsDownToEachBreakpointThenCycles) {
    struct Case {
        std::vector<int> row;
        std::vector<std::pair<int, int>> counts; // gold recruits made, recruits left
    };
    // In the first row, 2 made leaves 10 - 2 = 8 and 9 leaves 1. From the last entry, 30, the
    // final gap of 10 repeats: 31 leaves 9 and 40 starts again at 10. Below the first breakpoint
    // above zero the answer is 0.
    const Case cases[] = {
        {{0, 2, 10, 20, 30},
         {{0, 0}, {1, 0}, {2, 8}, {9, 1}, {10, 10}, {29, 1}, {30, 10}, {31, 9}, {39, 1}, {40, 10}}},
        {{5}, {{0, 0}, {1, 0}, {5, 5}, {6, 4}}},
        {{}, {{0, 0}, {1, 0}, {41, 10}, {45, 6}}},
    };
    for (const Case& c : cases) {
        model.Cleanup();
        // These two values serve the empty row, which has no breakpoints of its own: 41 made
        // leaves 10 and 45 leaves 6.
        model.goldSpecialIndexMax = 41;
        model.goldSpecialNumMax = 10;
        Load(c.row);
        for (auto [made, left] : c.counts)
            EXPECT_EQ(model.GetGoldSpecialNum(made), left) << c.row.size() << " entries, count " << made;
    }
}

TEST_F(TavernTest, ACycleOfLengthZeroAnswersZero) {
    // The last two entries are equal, so the repeating gap is 4 - 4 = 0. A count of 9 lies past
    // them and must not be divided by that gap.
    Load({0, 4, 4});
    EXPECT_EQ(model.GetGoldSpecialNum(9), 0);
}

TEST_F(TavernTest, CostsComeFromTheConstantsAndTheCurrencyDefaultsToSoulGems) {
    Load({0, 2});
    EXPECT_EQ(model.commonCostItemID, 501);
    EXPECT_EQ(model.commonCostItemNum, 2);
    EXPECT_EQ(model.goldCost, 280);
    EXPECT_EQ(model.tenGetPrice, 2600);
    EXPECT_EQ(model.CURRENCY, HeroGrogshopModel::kSoulGemCurrency);
    model.Cleanup();
    Load({0, 2}, true);
    EXPECT_EQ(model.CURRENCY, 2u);
}

TEST_F(TavernTest, TheFreeRecruitCountdownIsRegisteredOnceAndStopsBelowOne) {
    int registered = 0;
    std::function<void(std::uint32_t)> tick;
    model.ports.counter.add = [&](std::function<void(std::uint32_t)> step) {
        ++registered;
        tick = std::move(step);
        return registered;
    };
    model.ports.counter.remove = [&](int) {
        --registered;
        tick = nullptr;
    };
    std::vector<int> shown;
    model.timeChange.AddListener([&](int left) { shown.push_back(left); });
    model.leftTime(10);
    model.leftTime(3);
    EXPECT_EQ(registered, 1);
    // A step of 5 takes the countdown from 3 to -2. The value is not clamped at 0: listeners get
    // -2, and the counter entry is removed.
    tick(5);
    EXPECT_EQ(model.leftTime(), -2);
    EXPECT_EQ(registered, 0);
    EXPECT_EQ(shown, (std::vector<int>{10, 3, -2}));
}

} // namespace
