// The art the item icons name ships with the demo content: the icon sheet holds every
// floor, quality frame, star, craft dot, mark and selection frame the icon contents name,
// each item of the item table has its picture in the asset list, and each horse soul its
// sprite in the sheet of its colour.

#include "engine/render/AtlasFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace Vek::Module::UI::Testing {
namespace {

// A file that can't be opened yields an empty string, not an error; for JSON the parser then
// throws, which fails the test.
std::string ReadShippedArt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sheets are read from the build directory, the tables below from the source tree, so the art has
// to be built before these tests run.
Engine::AtlasPtr ShippedSheet(const std::string& name) {
    return Engine::AtlasFile::Read(
        name, ReadShippedArt(std::string(VEK_BINARY_DIR) + "/content/assets/iconart/" + name + ".uiatlas"));
}

nlohmann::json ShippedRows(const std::string& table) {
    return nlohmann::json::parse(
        ReadShippedArt(std::string(VEK_SOURCE_DIR) + "/content/config/" + table))["rows"];
}

TEST(ShippedIconArtTest, TheIconSheetHoldsEverySpriteTheContentsName) {
    const Engine::AtlasPtr sheet = ShippedSheet("ItemIconAtlas");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->texture, nullptr);
    std::vector<std::string> names = {
        "NONE",         "T_ItemIcon_Assem", "T_ItemIcon_ShardMark", "T_ItemIcon_Expired", "T_ItemIcon_Check",
        "HeroInBattle", "HeroInYoke"};
    // The ranges make 105 names in all: the 7 fixed ones, 7 floors, 3 selection frames, and 8
    // prefixes for each quality from 0 to 10.
    for (int i = 0; i < 7; ++i) names.push_back("T_ItemIcon_UnderBG" + std::to_string(i));
    for (int i = 0; i < 3; ++i) names.push_back("T_ItemIcon_NormalSelect" + std::to_string(i));
    for (int q = 0; q <= 10; ++q)
        for (const char* prefix :
             {"T_ItemIcon_BG", "T_ItemIconO_Border", "T_ItemIcon_Shard", "T_ItemIcon_Accessory",
              "T_ItemIcon_Star", "T_ItemIconO_Star", "T_ItemIcon_CraftBG", "T_JW_Craft"})
            names.push_back(prefix + std::to_string(q));
    for (const std::string& name : names) EXPECT_NE(sheet->GetSprite(name), nullptr) << name;
}

TEST(ShippedIconArtTest, EveryItemHasItsPictureAndEverySoulItsSprite) {
    const auto manifest =
        nlohmann::json::parse(ReadShippedArt(std::string(VEK_BINARY_DIR) + "/content/assets/assets.json"));
    // Names from both lists go into one set, so it doesn't matter which list holds an asset; an
    // absent list counts as empty.
    std::set<std::string> assets;
    for (const char* list : {"resources", "bundles"})
        for (const auto& entry : manifest.value(list, nlohmann::json::array()))
            assets.insert(entry.value("name", std::string()));
    std::set<int> soulTypes;
    for (const auto& row : ShippedRows("item_type.json"))
        if (row["rough"] == 10) soulTypes.insert(row["typeId"].get<int>());
    // With no soul type found, the loop below would skip each item's sprite check and prove
    // nothing about souls.
    ASSERT_FALSE(soulTypes.empty());
    int souls = 0;
    for (const auto& row : ShippedRows("item.json")) {
        const std::string picture = row["icon"];
        EXPECT_EQ(assets.count(picture), 1u) << picture;
        // Items of other types need only their picture in the asset list; the sheet checks below
        // are for souls.
        if (soulTypes.count(row["type"].get<int>()) == 0) continue;
        ++souls;
        // A soul of color 3 is looked up in SoulItemIcon3: its icon name must be a sprite there as
        // well as an asset, and the sheet must itself be listed as an asset.
        const std::string sheet = "SoulItemIcon" + std::to_string(row["color"].get<int>());
        const Engine::AtlasPtr atlas = ShippedSheet(sheet);
        ASSERT_NE(atlas, nullptr) << sheet;
        EXPECT_NE(atlas->GetSprite(picture), nullptr) << sheet << " " << picture;
        EXPECT_EQ(assets.count(sheet), 1u) << sheet;
    }
    // Soul types alone are not enough: at least one item must use one, or the sprite checks never
    // ran.
    EXPECT_GT(souls, 0);
}

} // namespace
} // namespace Vek::Module::UI::Testing
