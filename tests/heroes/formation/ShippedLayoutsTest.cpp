// The formations a player picks in the demo content, read through the formation
// windows' nine-cell field: every hero of the squad stands on a cell of its own and the
// other cells stay empty.

#include "battle/core/data/BundleProvider.h"
#include "heroes/formation/FormationModel.h"
#include "tests/battle/core/data/BattleUnits.h"
#include "tests/heroes/core/HeroTestKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Vek;
using namespace Vek::Module;
using namespace Vek::Module::UIFormation;

namespace {

// The bundle is compiled from the content source when the fixture is built, so the layouts under
// test are the ones the content holds at that moment.
class ShippedLayoutsTest : public Hero::Testing::HeroTablesFixture {
protected:
    ShippedLayoutsTest() { bundle.Init(Battle::Testing::CompileFile("content/battle/BattleBundle.json")); }

    // Takes the ids from the config table itself, so a formation added there is tested without
    // touching this file. A file that cannot be parsed, or a row without an id, throws and fails
    // the test.
    static std::vector<int> PickableFormations() {
        std::ifstream in(std::filesystem::path(VEK_SOURCE_DIR) / "content/config/formation.json");
        const nlohmann::json table = nlohmann::json::parse(in);
        std::vector<int> ids;
        for (const nlohmann::json& row : table.at("rows")) ids.push_back(row.at("id").get<int>());
        return ids;
    }

    Battle::BundleProvider bundle;
};

TEST_F(ShippedLayoutsTest, EverySquadHeroOfEveryPickableFormationIsOnTheField) {
    const std::vector<int> formations = PickableFormations();
    // With no ids the loop below would pass without checking anything.
    ASSERT_FALSE(formations.empty());
    for (int squadSize : {3, 5}) {
        Team team{};
        // Hero ids run 1, 2, 3, 1, 2 for a squad of five while the uids run 1 to 5. The repeated
        // ids are still separate hero objects, and slots past the squad size stay null.
        for (int i = 0; i < squadSize; ++i)
            team[static_cast<std::size_t>(i)] =
                Hero::HeroInfo::CreateOwned(i % 3 + 1, static_cast<std::uint32_t>(i + 1), false);
        for (int id : formations) {
            SCOPED_TRACE("formation " + std::to_string(id) + ", squad of " + std::to_string(squadSize));
            const Battle::FormationData* layout = bundle.GetFormationData(id);
            ASSERT_NE(layout, nullptr);
            const Field field = FormationModel::FieldOf(layout, team);
            for (int i = 0; i < squadSize; ++i)
                EXPECT_EQ(std::count(field.begin(), field.end(), team[static_cast<std::size_t>(i)]), 1)
                    << "hero of order " << i;
            // A squad of 3 leaves 6 empty cells and a squad of 5 leaves 4.
            EXPECT_EQ(std::count(field.begin(), field.end(), nullptr), 9 - squadSize) << "the other cells";
        }
    }
}

} // namespace
