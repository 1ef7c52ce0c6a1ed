// The country flags the nation-war windows show ship with the demo content: the country
// sheet holds every banner and flag the code names for the six countries, and each flag
// sprite of the city-information cells, the war situation, the union war's entry and
// board and the match reports draws from that sheet, as the generals' rank marks and the
// reports' result marks draw from the rank sheet (a sprite without one draws as a flat box).

#include "engine/render/AtlasFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Vek::Module::UI::Testing {
namespace {

constexpr const char* kCountrySheet = "NationWarCountryAtlas";
constexpr const char* kRankSheet = "NationWarRankAtlas";

std::string ReadCountryArt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedCountryArtTest, TheCountrySheetHoldsEveryBannerAndFlagOfTheSixCountries) {
    const Engine::AtlasPtr sheet = Engine::AtlasFile::Read(
        kCountrySheet,
        ReadCountryArt(std::string(VEK_SOURCE_DIR) + "/content/assets/src/ui/" + kCountrySheet + ".uiatlas"));
    ASSERT_NE(sheet, nullptr);
    for (int country = 0; country < 6; ++country)
        for (const char* prefix :
             {"NW_CountryName_", "T_CommonUI_CountryFlag", "T_CommonUI_SmallCountryFlag"})
            EXPECT_NE(sheet->GetSprite(prefix + std::to_string(country)), nullptr) << prefix << country;
}

TEST(ShippedCountryArtTest, TheRankSheetHoldsTheGeneralsMarksAndTheMatchResults) {
    const Engine::AtlasPtr sheet = Engine::AtlasFile::Read(
        kRankSheet,
        ReadCountryArt(std::string(VEK_SOURCE_DIR) + "/content/assets/src/ui/" + kRankSheet + ".uiatlas"));
    ASSERT_NE(sheet, nullptr);
    for (const char* name : {"T_TrialRank_Rank1", "T_TrialRank_Rank3", "T_TrialRank_Number4",
                             "T_CommonUI_Win", "T_CommonUI_Lost"})
        EXPECT_NE(sheet->GetSprite(name), nullptr) << name;
}

TEST(ShippedCountryArtTest, TheWindowsCountryFlagsDrawFromTheCountrySheet) {
    const struct {
        const char* window;
        // The flag sprites, by the end of their path in the template.
        std::vector<std::string> flags;
        int count;
        const char* sheet = kCountrySheet;
    } windows[] = {
        {"NationWarWarSituation", {"/countrySprite", "/union/flag0", "/union/flag1", "/union/flag2"}, 9},
        {"NationWarCityInfo", {"/cellTemplate/flag"}, 1},
        {"NWUnionEntry", {"/NWUnionEntry/flag0", "/NWUnionEntry/flag1", "/NWUnionEntry/flag2"}, 3},
        {"NationWarRank",
         {"/unionView/target/Flag0", "/unionView/target/Flag1", "/unionView/allies/Flag0",
          "/unionView/allies/Flag1"},
         4},
        {"NationWarMatchBattle", {"/cell/flageSmall"}, 1},
        {"NationWarMatchBattle", {"/cell/flageBig"}, 1, kRankSheet},
        {"NWThpGeneral", {"/rowTemplate/rankSp"}, 1, kRankSheet},
    };
    for (const auto& shipped : windows) {
        SCOPED_TRACE(shipped.window);
        int seen = 0;
        const std::function<void(const nlohmann::json&, const std::string&)> walk =
            [&](const nlohmann::json& node, const std::string& path) {
                const std::string at = path + "/" + node.value("name", std::string());
                const bool flag =
                    std::any_of(shipped.flags.begin(), shipped.flags.end(), [&](const std::string& end) {
                        return at.size() >= end.size() &&
                               at.compare(at.size() - end.size(), end.size(), end) == 0;
                    });
                for (const auto& component : node.value("components", nlohmann::json::array()))
                    if (flag && component.value("type", std::string()) == "UISprite") {
                        ++seen;
                        EXPECT_EQ(component.value("atlas", std::string()), shipped.sheet) << at;
                    }
                for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, at);
            };
        walk(nlohmann::json::parse(ReadCountryArt(std::string(VEK_SOURCE_DIR) + "/content/ui/windows/" +
                                                  shipped.window + ".json"))["root"],
             "");
        EXPECT_EQ(seen, shipped.count);
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
