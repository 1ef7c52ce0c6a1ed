// The scripts' table of the story squad window as the window reads it: a value of the
// wrong kind reads as absent, the largest squad then stays 5, and the window never sees
// a number it cannot hold (a fraction is cut to its whole part).

#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "pve/scripted/StoryFormatioinView.h"

#include <gtest/gtest.h>

namespace Vek::Module::Story {
namespace {

TEST(StoryHeroTableTest, ValuesOfTheWrongKindReadAsAbsent) {
    const struct {
        const char* table;
        std::optional<std::string> heroes;
        std::uint64_t squad;
        int mapId, maxNum;
        std::optional<std::string> formations;
    } cases[] = {
        {"{'101,102', 0x1651, 4, 3, '1,2'}", "101,102", 0x1651, 4, 3, "1,2"},
        {"{'101', 5, 2, 3}", "101", 5, 2, 3, std::nullopt},
        {"{'101', 'x', {}, true, 7}", "101", 0, 0, 5, std::nullopt},
        {"{nil, -1, 2.5, 1e12}", std::nullopt, 0, 2, 5, std::nullopt},
        {"{}", std::nullopt, 0, 0, 5, std::nullopt},
    };
    Engine::LuaState state;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        state.DoString(std::string("t = ") + c.table);
        const StoryHeroTable read = ReadStoryHeroTable(*state.GetTable("t"));
        EXPECT_EQ(read.heroes, c.heroes);
        EXPECT_EQ(read.squad, c.squad);
        EXPECT_EQ(read.mapId, c.mapId);
        EXPECT_EQ(read.maxNum, c.maxNum);
        EXPECT_EQ(read.formations, c.formations);
    }
}

} // namespace
} // namespace Vek::Module::Story
