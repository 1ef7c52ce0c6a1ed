// Every hero the demo lords send into battle has a troop in the demo battle data: a hero
// without one fights without a record ("Invalid HeroId"). Every hero row's battle figure is
// an asset of the demo list: a hero without one stands on the formation field and in battle
// without a figure ("The AvatarData is NULL").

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

std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(VEK_SOURCE_DIR) / relative);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.insert((*it)[1].str());
    return found;
}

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

TEST(DemoTeamBattleDataTest, EveryHeroRowNamesABattleFigureOfTheAssetList) {
    const std::set<std::string> assets =
        Matches(SourceFile("content/assets/assets.json"), std::regex(R"re("name": "([^"]+)")re"));
    const std::set<std::string> figures = Matches(SourceFile("content/config/hero.json"),
                                                  std::regex(R"re("hero(?:Legend)?AssetName": "([^"]+)")re"));
    ASSERT_FALSE(figures.empty());
    for (const std::string& figure : figures) EXPECT_TRUE(assets.contains(figure)) << figure;
}

} // namespace
} // namespace Vek::DevServer
