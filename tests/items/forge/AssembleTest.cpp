// Forge arithmetic: the single and batch assembly words, the pellet energy and its
// product count, the held-of-required colours, and the pellet model's constants.

#include "data/config/ConfigManager.h"
#include "items/core/ItemTables.h"
#include "items/forge/AssembleModel.h"
#include "items/forge/AssembleRules.h"
#include "player/account/UserData.h"
#include "proto/ConstVarsConfig.h"
#include "proto/DarkheroPelletConfig.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

namespace Vek::Module::Forge {
namespace {

namespace PB = Core::PB;

// Checks the forge's free functions on literal holdings and stacks, then loads an AssembleModel
// from a small config bundle and asks it the same kind of questions. A holding is the id, the
// count held and the count one assembly needs, so 30 of 10 makes three assemblies and 9 of 10
// none. A batch word carries the id in its low bits and the number of assemblies from bit 16 up; a
// single assembly sends the bare id.
TEST(AssembleRulesTest, ASingleAssemblySendsTheIdAloneAndABatchEveryWholeAssembly) {
    const std::vector<ShardHolding> shards = {{1001, 30, 10}, {1002, 10, 10}, {1003, 9, 10}};
    EXPECT_EQ(AssembleWords({shards[0]}, true), std::vector<std::uint64_t>{1001});
    EXPECT_EQ(AssembleWords(shards, false), (std::vector<std::uint64_t>{1001 | 3u << 16, 1002 | 1u << 16}))
        << "a shard short of one assembly is left out";
    EXPECT_TRUE(AssembleWords({shards[2]}, true).empty());
}

TEST(AssembleRulesTest, StoredEnergyAndTheChosenStacksMakeWholePellets) {
    // A stack is id, count and energy apiece: 5 stored plus 3 times 2 gives 11. At 10 a pellet
    // that makes one, the remainder dropped, and a cost of 0 gives no pellets.
    const std::int64_t energy = PelletEnergy(5, {{601, 3, 2}});
    EXPECT_EQ(energy, 11);
    EXPECT_EQ(PelletProducts(energy, 10), 1);
    EXPECT_EQ(PelletProducts(energy, 0), 0);
    EXPECT_EQ(PelletWords({{601, 3, 2}}), std::vector<std::uint64_t>{601 | 3u << 16}) << "the whole stack";
}

TEST(AssembleRulesTest, TheHeldCountIsRedBelowTheRequirement) {
    // Only the held number changes colour; the requirement keeps its own. Holding exactly the
    // required count already counts as enough.
    EXPECT_EQ(HeldOfRequired(3, 10), "[ff645c]3[-][c2b599]/10[-]");
    EXPECT_EQ(HeldOfRequired(10, 10), "[11d311]10[-][c2b599]/10[-]");
}

using Core::Testing::Const;
PB::DarkheroPelletConfig Material(int id, int energy) {
    PB::DarkheroPelletConfig row;
    row.itemid(id);
    row.energy(energy);
    return row;
}

TEST(AssembleModelTest, TheConstantsGiveTheProductTheOpeningLevelAndTheBreakPickLimits) {
    Core::Testing::BundleBuilder bundle;
    bundle
        .Table("const_vars", Core::Testing::Rows(Const(1850, {0, 10}), Const(1851, {21009, 10}),
                                                 Const(1895, {4, 2, 5, 1, 6})))
        .Table("darkhero_pellet", Core::Testing::Rows(Material(601, 2), Material(502, 1)));
    const Engine::AssetPtr asset = bundle.Asset();
    Core::ConfigManager config;
    // The loader answers at once and with the same bundle for whichever name is asked.
    config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
    Inventory::RegisterItemTables(config);
    config.Initialize();
    AssembleModel model;
    model.cm = &config;
    model.userData = std::make_shared<Core::UserData>();
    model.userData->Account.level = 9;
    model.Initialize();
    EXPECT_EQ(model.ComplexEnergy(), 10);
    EXPECT_EQ(model.ComplexItemID(), 21009u);
    EXPECT_FALSE(model.OpenFunction()) << "level 9 of 10";
    model.OpenAssemblePanel();
    EXPECT_TRUE(model.GetPacketItems().empty()) << "the material list is not built below the level";
    // The level is read anew on each call, so the change counts without initializing the model
    // again.
    model.userData->Account.level = 10;
    EXPECT_TRUE(model.OpenFunction());
    EXPECT_EQ(model.GetItemEnergy(601), 2);
    EXPECT_EQ(model.GetItemEnergy(501), 0);
    EXPECT_TRUE(model.IsHaveJudgeColor(5));
    EXPECT_FALSE(model.IsHaveJudgeColor(6)) << "an odd last element is ignored";
    // With a limit of 2 for colour 4, a count of 1 still leaves room and a count of 2 does not.
    EXPECT_TRUE(model.IsSelctColorAndCount(4, 1));
    EXPECT_FALSE(model.IsSelctColorAndCount(4, 2));
    model.Logout();
    EXPECT_EQ(model.ComplexEnergy(), 0);
}

} // namespace
} // namespace Vek::Module::Forge
