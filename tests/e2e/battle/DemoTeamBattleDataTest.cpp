// Every hero the demo lords send into battle has a troop in the demo battle data: a hero
// without one fights without a record ("Invalid HeroId").

#include "tools/devserver/game/DemoHeroes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace Vek::DevServer {
namespace {

TEST(DemoTeamBattleDataTest, EveryFightingDemoHeroHasABattleRecord) {
    std::ifstream in(std::filesystem::path(VEK_SOURCE_DIR) / "content/battle/BattleBundle.json");
    const std::string bundle((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::uint32_t> recorded;
    const std::regex hero(R"re("heroId": (\d+))re");
    for (auto it = std::sregex_iterator(bundle.begin(), bundle.end(), hero); it != std::sregex_iterator();
         ++it)
        recorded.insert(static_cast<std::uint32_t>(std::stoul((*it)[1].str())));
    ASSERT_FALSE(recorded.empty());
    constexpr std::uint32_t kFighting = 1;
    for (const DemoHero& demo : DemoHeroList()) {
        if (demo.state == kFighting) {
            EXPECT_TRUE(recorded.contains(demo.id)) << "hero " << demo.id;
        }
    }
}

} // namespace
} // namespace Vek::DevServer
