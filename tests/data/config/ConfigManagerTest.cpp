#include "ConfigTestSupport.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Core {
namespace {

using Testing::BundleBuilder;
using Testing::ExpRow;
using Testing::LogCapture;
using Testing::Rows;

constexpr std::string_view kStale = "this config must be cleaned up already";

// A table is asked for with its row class's own key type only.
static_assert(IKey<PB::Exp, std::int32_t>);
static_assert(!IKey<PB::Exp, std::uint32_t>);
static_assert(IKey<PB::GlobalPVPRuleConfig, std::uint32_t>);

using Core::Testing::Const;

class ConfigManagerTest : public ::testing::Test {
protected:
    ConfigManagerTest() {
        manager.assetLoader = [this](const std::string& name, bool async, auto callback) {
            requested.push_back(name);
            asyncRequested = async;
            callback(name, next);
        };
    }

    // Initialises the manager with a bundle asset (nothing: the asset is missing).
    void Start(Engine::AssetPtr asset) {
        next = std::move(asset);
        manager.Initialize();
    }

    ConfigManager manager;
    Engine::AssetPtr next;
    std::vector<std::string> requested;
    bool asyncRequested = true;
};

TEST_F(ConfigManagerTest, NoTablesBeforeABundleOrAfterCleanup) {
    EXPECT_EQ((manager.GetConfig<std::int32_t, PB::Exp>()), nullptr);
    Start(BundleBuilder().Table("hero_exp", Rows(ExpRow(1, 10))).Asset());
    EXPECT_NE((manager.GetConfig<std::int32_t, PB::Exp>()), nullptr);
    manager.Cleanup();
    EXPECT_EQ(manager.Status(), InitState::None);
    EXPECT_EQ((manager.GetConfig<std::int32_t, PB::Exp>()), nullptr);
}

TEST_F(ConfigManagerTest, LoadsTheEditionsBundleSynchronously) {
    LogCapture log;
    Start(nullptr);
    manager.isNostalgic = [] { return true; };
    manager.LoadConfig();
    EXPECT_EQ(requested, (std::vector<std::string>{"config", "config_nostalgic"}));
    EXPECT_FALSE(asyncRequested);
    EXPECT_EQ(log.Count("加载经典服配置"), 1);
    EXPECT_EQ(log.Count("加载怀旧服配置"), 1);
}

TEST_F(ConfigManagerTest, EachBlobIsParsedOnceAndTheTableIsShared) {
    Start(BundleBuilder().Table("hero_exp", Rows(ExpRow(1, 10), ExpRow(2, 25))).Asset());
    auto first = manager.GetConfig<std::int32_t, PB::Exp>();
    ASSERT_NE(first, nullptr);
    int fills = 0;
    first->AddOnComplete(&fills, [&](auto&) { ++fills; });
    EXPECT_EQ(fills, 1) << "already filled: runs at once";
    first->Clear(); // were the blob still in the bundle, the next request would refill the table

    auto second = manager.GetConfig<std::int32_t, PB::Exp>();
    EXPECT_EQ(second, first);
    EXPECT_FALSE(second->Done()) << "the blob left the bundle when it was parsed";
    EXPECT_EQ(fills, 1);
}

TEST_F(ConfigManagerTest, AMissingBundleStillCompletesTheLoad) {
    LogCapture log;
    std::int32_t before = ConfigManager::confVer();
    Start(nullptr);
    EXPECT_EQ(log.Count("config is null"), 1);
    EXPECT_EQ(manager.Status(), InitState::Inited);
    EXPECT_EQ(ConfigManager::confVer(), before + 1);
    EXPECT_EQ((manager.GetConfig<std::int32_t, PB::Exp>()), nullptr);

    // A bundle that does not decode counts as missing.
    Start(std::make_shared<Engine::TextAsset>("config", std::string("\x0a\x7f", 2)));
    EXPECT_EQ(log.Count("config is null"), 2);
    EXPECT_EQ(manager.Status(), InitState::Inited);
    EXPECT_EQ(ConfigManager::confVer(), before + 2);
}

TEST_F(ConfigManagerTest, ATableWithoutABlobAnswersEmptyAndReportsItselfStale) {
    Start(BundleBuilder().Table("hero_exp", Rows(ExpRow(1, 10))).Asset());
    LogCapture log;
    auto table = manager.GetConfig<std::int32_t, PB::HeroAvatarConfig>();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->Done());
    EXPECT_EQ(table->Count(), 0);
    EXPECT_EQ(log.Count("hahaha"), 1);
    EXPECT_EQ((*table)[1], nullptr);
    EXPECT_EQ((*table)[2], nullptr);
    EXPECT_EQ(log.Count(std::string(kStale) + "Vek.Core.HeroAvatarConfig"), 2);
    // A later request looks for the blob again.
    EXPECT_EQ((manager.GetConfig<std::int32_t, PB::HeroAvatarConfig>()), table);
    EXPECT_EQ(log.Count("hahaha"), 2);
}

TEST_F(ConfigManagerTest, ATableKeptAcrossANewLoadReportsItselfOnEveryLookup) {
    Start(BundleBuilder().Table("const_vars", Rows(Const(602, {8}))).Asset());
    auto old = manager.GetConfig<std::int32_t, PB::ConstVarsConfig>();
    ASSERT_NE(old, nullptr);
    LogCapture log;
    ASSERT_NE((*old)[602], nullptr);
    EXPECT_TRUE(log.entries.empty()) << "a current table looks up silently, found or not";
    EXPECT_EQ((*old)[1], nullptr);
    EXPECT_TRUE(log.entries.empty());

    Start(BundleBuilder().Table("const_vars", Rows(Const(602, {9}))).Asset());
    log.Clear();
    const PB::ConstVarsConfig* row = (*old)[602];
    ASSERT_NE(row, nullptr) << "a stale table still answers from its own rows";
    EXPECT_EQ(row->value, (std::vector<std::int32_t>{8}));
    (void)(*old)[602];
    EXPECT_EQ(log.Count("this config must be cleaned up alreadyVek.Core.ConstVarsConfig"), 2);
    log.Clear();
    old->Each([](const PB::ConstVarsConfig&) {});
    (void)old->ContainsKey(602);
    (void)old->Count();
    EXPECT_TRUE(log.entries.empty()) << "only the row lookup tests the stamp";

    auto renewed = manager.GetConfig<std::int32_t, PB::ConstVarsConfig>();
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ((*renewed)[602]->value, (std::vector<std::int32_t>{9}));
}

TEST_F(ConfigManagerTest, ATableOutsideTheRegistrationIsRegisteredOnItsFirstRequest) {
    PB::AnswersConfig question;
    question.id(3);
    question.questionStr("?");
    Start(BundleBuilder().Table("quiz_question", Rows(std::move(question))).Asset());
    EXPECT_FALSE(manager.IsRegistered("AnswersConfig"));
    auto table = manager.GetConfig<std::int32_t, PB::AnswersConfig>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->Done());
    EXPECT_TRUE(manager.IsRegistered("AnswersConfig"));
    EXPECT_EQ((manager.GetConfig<std::int32_t, PB::AnswersConfig>()), table);
}

TEST_F(ConfigManagerTest, ABrokenBlobIsLoggedOnceAndItsTableAnswersEmpty) {
    // Two quiz rows whose key formula meets at 201, and a registered table with bytes
    // that are no row list.
    PB::AnswerNpcConfig a;
    a.id(1);
    a.quzi_count(2);
    PB::AnswerNpcConfig b;
    b.id(201);
    b.quzi_count(0);
    Start(BundleBuilder()
              .Table("quiz_npc", Rows(std::move(a), std::move(b)))
              .Blob("hero_exp", PB::Bytes{0x0a, 0x09, 0x08})
              .Asset());
    LogCapture log;
    for (int request = 0; request < 3; ++request) {
        auto quiz = manager.GetConfig<std::int32_t, PB::AnswerNpcConfig>();
        ASSERT_NE(quiz, nullptr);
        EXPECT_TRUE(quiz->Failed());
        EXPECT_EQ(quiz->Count(), 0);
        EXPECT_EQ((*quiz)[201], nullptr);
        auto exp = manager.GetConfig<std::int32_t, PB::Exp>();
        ASSERT_NE(exp, nullptr);
        EXPECT_TRUE(exp->Failed());
        EXPECT_FALSE(exp->Done());
    }
    EXPECT_EQ(log.Count("AnswerNpcConfig (blob quiz_npc) repeats a key"), 1);
    EXPECT_EQ(log.Count("Vek.Core.Exp (blob hero_exp) does not decode"), 1);
    EXPECT_EQ(log.Count(kStale), 0) << "a failed table is not reported again on lookups";
}

TEST_F(ConfigManagerTest, TheFirstBlobOfARepeatedNameWins) {
    LogCapture log;
    Start(BundleBuilder()
              .Table("hero_exp", Rows(ExpRow(1, 10)))
              .Table("hero_exp", Rows(ExpRow(1, 99)))
              .Asset());
    EXPECT_EQ(log.Count("Key: hero_exp"), 1);
    auto table = manager.GetConfig<std::int32_t, PB::Exp>();
    EXPECT_EQ((*table)[1]->upExp(), 10);
}

TEST_F(ConfigManagerTest, ABlobWithoutContentIsDroppedAndItsTableStaysUnfilled) {
    Start(BundleBuilder().EmptyBlob("hero_exp").Asset());
    LogCapture log;
    auto table = manager.GetConfig<std::int32_t, PB::Exp>();
    EXPECT_FALSE(table->Done());
    EXPECT_FALSE(table->Failed());
    manager.GetConfig<std::int32_t, PB::Exp>();
    EXPECT_EQ(log.Count("hahaha"), 1) << "the second request no longer finds the dropped blob";
}

TEST_F(ConfigManagerTest, RegistrationAndLogout) {
    Start(nullptr);
    EXPECT_TRUE(manager.IsRegistered("Vek.Core.ConstVarsConfig"));
    EXPECT_TRUE(manager.IsRegistered("Vek.Core.ChannelMapConfig"));
    EXPECT_TRUE(manager.IsRegistered("GlobalPVPRuleConfig"));
    EXPECT_TRUE(manager.IsRegistered("Module.Library.LibraryConfig"));
    EXPECT_TRUE(manager.IsRegistered("Vek.Module.WorkshopPlus.WorkshopPlusStepConfig"));
    EXPECT_TRUE(manager.IsRegistered("Vek.Module.GlobalPVPUtCityConfig")) << "the scripts' table name";
    EXPECT_FALSE(manager.IsRegistered("AnswersConfig"));
    EXPECT_EQ(manager.RegisteredCount(), 34u);

    // A later subsystem's tables join through a registrar.
    ConfigManager::AddRegistrar([](ConfigManager& m) { m.Register<PB::RuneConfig>(); });
    manager.CollectConfigs();
    EXPECT_TRUE(manager.IsRegistered("Vek.Module.Rune.RuneConfig"));

    Start(BundleBuilder().Table("hero_exp", Rows(ExpRow(1, 10))).Asset());
    auto table = manager.GetConfig<std::int32_t, PB::Exp>();
    manager.Logout();
    EXPECT_EQ((manager.GetConfig<std::int32_t, PB::Exp>()), table);
    EXPECT_TRUE(table->Done());
}

TEST_F(ConfigManagerTest, RegisteredTablesAreNamedByTheirRowClassesAndBlobs) {
    Start(nullptr);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Vek.Core.Exp", "hero_exp"},
        {"GlobalPVPRewardConfig", "GlobalPVP_reward"},
        {"Vek.Module.GlobalPVPUtCityConfig", "globalpvput_city"},
        {"Vek.Module.GlobaPVPUtRewardConfig", "globalpvput_reward"},
        {"Vek.Module.Loading.MainLoadingConfig", "MainLoadingText"},
        {"Module.Library.LibraryPageConfig", "library_page"},
    };
    const auto tables = manager.RegisteredTables();
    for (const auto& [fullName, blob] : cases) {
        SCOPED_TRACE(fullName);
        const auto it = std::find_if(tables.begin(), tables.end(),
                                     [name = fullName](const auto& table) { return table.fullName == name; });
        ASSERT_NE(it, tables.end());
        EXPECT_EQ(it->assetName, blob);
    }
}

TEST_F(ConfigManagerTest, ThePropsBlobsGoToTheAttributePool) {
    std::vector<PB::Bytes> pool{{1}};
    manager.propsPool = [&](std::vector<PB::Bytes> props) { pool = std::move(props); };
    PB::ConfigInfoList list;
    list.props = {{1, 2}, {3}};
    PB::Bytes bytes = PB::Encode(list);
    Start(std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end())));
    EXPECT_EQ(pool, (std::vector<PB::Bytes>{{1, 2}, {3}}));
    manager.Cleanup();
    EXPECT_TRUE(pool.empty());
}

} // namespace
} // namespace Vek::Core
