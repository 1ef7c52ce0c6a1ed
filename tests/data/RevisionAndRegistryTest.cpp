/*
 * Checks how client, server and asset revisions are read and stored, how data types are registered
 * under their full names, and how preferences reach the engine's store. The revision tests use
 * in-memory preferences, so a second revision object over the same preferences behaves like a
 * restarted program. The order of calls matters there, since applying copies whatever server
 * revision was set before.
 */
#include "data/AssetManager.h"
#include "data/DataInjectables.h"
#include "data/PlatformRevision.h"
#include "data/Preferences.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

using namespace Vek;
using Core::PlatformRevision;
using Core::RevisionMode;

TEST(PlatformRevision, ReadsAndAppliesThroughThePreferences) {
    Core::MemoryPreferences prefs;
    PlatformRevision revision(prefs, "1.0.0");
    EXPECT_EQ(revision.ClientFullRevision(), "1.0.0") << "the build's revision by default";
    EXPECT_EQ(revision.ClientMainRevision(), "1.0");
    EXPECT_EQ(revision.ServerMainRevision(), "");
    // Kept apart from the client's revision until it is applied; the main revision is the first
    // two numbers, so 1.2.7 gives 1.2.
    revision.SetServerRevision("1.2.7");
    EXPECT_EQ(revision.ServerMainRevision(), "1.2");
    revision.ApplyClientRevision();
    EXPECT_EQ(prefs.GetString("game_revision"), "1.2.7");
    EXPECT_EQ(revision.CachedRevision(), "1.2.7");
    revision.ApplyAssetRevision();
    EXPECT_EQ(revision.AssetRevision(), "1.2.7");
    revision.UnsetAssetRevision();
    EXPECT_FALSE(prefs.HasKey("asset_revision"));
    // With no stored value the asset revision falls back to the build's 1.0.0, not to the client
    // revision 1.2.7 applied above.
    EXPECT_EQ(revision.AssetRevision(), "1.0.0");

    PlatformRevision restarted(prefs, "1.0.0");
    EXPECT_EQ(restarted.ClientFullRevision(), "1.2.7");
    restarted.CacheRevision();
    EXPECT_EQ(restarted.CachedRevision(), "1.2.7");
    restarted.Reset(true);
    EXPECT_FALSE(prefs.HasKey("game_revision"));
    EXPECT_EQ(restarted.ClientFullRevision(), "1.0.0");
}

TEST(PlatformRevision, RevisionLessModeNeverTouchesThePreferences) {
    Core::MemoryPreferences prefs;
    // A value that must be neither read nor overwritten in this mode.
    prefs.SetString("game_revision", "9.9.9");
    PlatformRevision revision(prefs, "1.0.0", RevisionMode::RevisionLess);
    EXPECT_EQ(revision.ClientFullRevision(), "1.0.0");
    revision.SetServerRevision("2.0.0");
    revision.ApplyClientRevision();
    revision.ApplyAssetRevision();
    EXPECT_EQ(prefs.GetString("game_revision"), "9.9.9");
    EXPECT_FALSE(prefs.HasKey("asset_revision"));
    // Text that does not start with a number has no main revision; numbers of several digits are
    // kept whole.
    EXPECT_EQ(PlatformRevision::MainRevisionOf("x1.2"), "");
    EXPECT_EQ(PlatformRevision::MainRevisionOf("10.22.3"), "10.22");
}

TEST(DataInjectables, TheAssetManagerIsFoundByItsFullName) {
    Engine::TypeRegistry registry;
    Core::RegisterDataInjectables(registry);
    const auto* entry = registry.Find("Vek.Core.AssetManager");
    ASSERT_TRUE(entry);
    // The registry reports the live manager: null before one exists, its address while it does.
    EXPECT_EQ(entry->existingInstance(), nullptr);
    {
        Core::AssetManager manager(Core::AssetEnvironment{});
        EXPECT_EQ(entry->existingInstance(), &manager);
    }
    EXPECT_TRUE(registry.Find("Vek.Core.AssetListSignal"));
    ASSERT_TRUE(registry.Find("Vek.Core.AssetListCommand"));
    EXPECT_TRUE(registry.Find("Vek.Core.AssetListCommand")->cls.execute);
}

TEST(EnginePreferences, PassesThroughToTheStore) {
    Engine::PrefStore store;
    Core::EnginePreferences prefs(store);
    prefs.SetInt("option_state", 2);
    prefs.SetString("base_url", "http://x");
    EXPECT_EQ(store.GetInt("option_state"), 2);
    EXPECT_EQ(prefs.GetString("base_url"), "http://x");
    prefs.DeleteKey("base_url");
    EXPECT_FALSE(prefs.HasKey("base_url"));
}
