// The guild craft's tables: the map's city names read from their registered table, and
// the rows the scripts read shipped by content under their own blobs.

#include "data/config/ConfigManager.h"
#include "data/config/ConfigRow.h"
#include "engine/scene/GameObject.h"
#include "guild/model/GuildTables.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Vek::Module::GuildCraft {
namespace {

// Looks up city names in a table built in memory, and compares the row classes registered for the
// guild with the blob names the scripts read. The first test sends two city rows through a bundle,
// the asset loader and the config manager before it asks for names. The second needs no config
// manager, as it reads only the list of row classes.
Core::PB::GuildCraftCityConfig City(int id, const char* name) {
    Core::PB::GuildCraftCityConfig row;
    row.id(id);
    row.cityname(std::string(name));
    return row;
}

TEST(GuildCraftTablesTest, ACityIdGivesItsRowsNameAndAnIdWithoutARowNothing) {
    Core::ConfigManager::AddRegistrar(&Guild::RegisterGuildTables);
    Engine::GameObject* root = Engine::GameObject::Create("GuildCraftTablesTest");
    auto* config = root->AddComponent<Core::ConfigManager>();
    const auto bundle =
        Core::Testing::BundleBuilder()
            .Table("warfare_city", Core::Testing::Rows(City(1, "Riverford"), City(3, "Highmarch")))
            .Asset();
    // Set before Initialize, so that the tables can be loaded through it. It answers any asked
    // name with the same bundle, and calls back at once.
    config->assetLoader = [bundle](const std::string& name, bool, auto callback) { callback(name, bundle); };
    config->Initialize();
    EXPECT_EQ(CityName(*config, 3), "Highmarch");
    EXPECT_EQ(CityName(*config, 1), "Riverford");
    EXPECT_EQ(CityName(*config, 2), std::nullopt);
    Engine::Object::DestroyImmediate(root);
}

TEST(GuildCraftTablesTest, TheScriptsRowsAreShippedUnderTheirBlobs) {
    std::map<std::string, std::string> shipped;
    for (const Core::RowClassInfo& row : Guild::GuildTableRowClasses())
        shipped.emplace(std::string(row.fullName), std::string(row.assetName));
    const std::map<std::string, std::string> craft = {
        {"Vek.Module.GuildCraft.GCraftCartPathConfig", "warfare_path"},
        {"Vek.Module.GuildCraft.GCraftEventConfig", "warfare_event"},
        {"Vek.Module.GuildCraft.GCraftNimbusConfig", "warfare_nimbus"},
        {"Vek.Module.GuildCraft.GCraftSkillConfig", "warfare_skill"},
        {"Vek.Module.GuildCraft.GCraftText", "warfare_text"},
        {"Vek.Module.GuildCraft.GuildCraftCityConfig", "warfare_city"},
        {"Vek.Module.GuildCraft.WarfareScoreReward", "warfare_score_reward"},
        {"Vek.Module.GuildCraftQuestConfig", "warfare_quest"},
    };
    // The comparison runs one way: a shipped class that is not listed here does not fail the test,
    // but a listed one that is missing does.
    for (const auto& [name, blob] : craft) {
        const auto found = shipped.find(name);
        // Stops the test before the next line would read through the end iterator.
        ASSERT_NE(found, shipped.end()) << name;
        EXPECT_EQ(found->second, blob) << name;
    }
}

} // namespace
} // namespace Vek::Module::GuildCraft
