// The art the window figures and portraits name ships with the demo content: every figure
// clip names a listed sheet that holds each of its frames, every hero of the hero table
// has its figure, its troop's figure and its head portrait, and every player icon of a
// shipped window draws from the sheet that holds the players' portraits.

#include "engine/render/AtlasFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace Vek::Module::UI::Testing {
namespace {

// Checks the shipped art data by cross-reading JSON files and sheets under the source tree,
// without building a window. The manifest is flattened into a set of names, and each test looks up
// the names that clips, hero rows or window templates refer to. Sheets are parsed from their
// source files, so a frame has to exist in the sheet as well as the sheet being listed. Nothing is
// cached between tests: each one reads the files it needs again.
const std::string kFigureAssets = std::string(VEK_SOURCE_DIR) + "/content/assets/";

// A file that cannot be opened gives an empty string, not an error here. The JSON parse of that
// string then throws, which fails the calling test.
std::string ReadFigureArt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Resources and bundles go into one set, so a test that finds a name here does not learn which of
// the two lists carries it. A list absent from the manifest counts as empty.
std::set<std::string> ListedFigureAssets() {
    const auto manifest = nlohmann::json::parse(ReadFigureArt(kFigureAssets + "assets.json"));
    std::set<std::string> assets;
    for (const char* list : {"resources", "bundles"})
        for (const auto& entry : manifest.value(list, nlohmann::json::array()))
            assets.insert(entry.value("name", std::string()));
    return assets;
}

Engine::AtlasPtr FigureSheet(const std::string& name) {
    return Engine::AtlasFile::Read(name, ReadFigureArt(kFigureAssets + "src/ui/" + name + ".uiatlas"));
}

TEST(ShippedPortraitArtTest, EveryFigureClipDrawsFromAListedSheetHoldingItsFrames) {
    const std::set<std::string> assets = ListedFigureAssets();
    int clips = 0;
    // Each entry of the folder is parsed as a clip with no look at its extension, so a file of
    // another kind placed here fails the test.
    for (const auto& file : std::filesystem::directory_iterator(kFigureAssets + "src/ui/avatars")) {
        const auto clip = nlohmann::json::parse(ReadFigureArt(file.path().string()));
        const std::string sheetName = clip.value("atlas", std::string());
        SCOPED_TRACE(file.path().filename().string());
        ASSERT_FALSE(sheetName.empty()) << "a clip without a sheet draws flat squares";
        EXPECT_EQ(assets.count(sheetName), 1u) << sheetName;
        const Engine::AtlasPtr sheet = FigureSheet(sheetName);
        ASSERT_NE(sheet, nullptr);
        for (const auto& frame : clip["frames"])
            EXPECT_NE(sheet->GetSprite(frame.get<std::string>()), nullptr) << frame;
        ++clips;
    }
    EXPECT_GT(clips, 0);
}

TEST(ShippedPortraitArtTest, EveryHeroHasItsFigureItsTroopsFigureAndItsHead) {
    const std::set<std::string> assets = ListedFigureAssets();
    const auto heroes = nlohmann::json::parse(
        ReadFigureArt(std::string(VEK_SOURCE_DIR) + "/content/config/hero.json"))["rows"];
    ASSERT_FALSE(heroes.empty());
    for (const auto& hero : heroes) {
        const std::string asset = hero.value("asset", std::string());
        // Rows without an asset name are passed over before any of the three lookups.
        if (asset.empty()) continue;
        SCOPED_TRACE(asset);
        EXPECT_EQ(assets.count("T_Hero_Head_" + asset), 1u);
        EXPECT_EQ(assets.count("UIAvatar_" + asset), 1u);
        EXPECT_EQ(assets.count("UIAvatar_" + hero.value("unitType", std::string())), 1u);
    }
}

TEST(ShippedPortraitArtTest, PlayerIconsDrawFromThePortraitSheet) {
    const Engine::AtlasPtr sheet = FigureSheet("PlayerIconAtlas");
    ASSERT_NE(sheet, nullptr);
    for (const char* portrait : {"T_PlayerIcon_0", "T_PlayerIcon_1"})
        EXPECT_NE(sheet->GetSprite(portrait), nullptr) << portrait;
    EXPECT_EQ(ListedFigureAssets().count("PlayerIconAtlas"), 1u);
    int icons = 0;
    const std::function<void(const nlohmann::json&, const std::string&)> walk =
        [&](const nlohmann::json& node, const std::string& path) {
            const std::string at = path + "/" + node.value("name", std::string());
            bool icon = false;
            std::string atlas;
            for (const auto& component : node.value("components", nlohmann::json::array())) {
                icon = icon || component.value("type", std::string()) == "Vek.Module.CommonUI.PlayerIcon";
                if (component.value("type", std::string()) == "UISprite")
                    atlas = component.value("atlas", "");
            }
            // The check waits until all components are read, so the sprite may stand before or
            // after the icon component. With several sprites the last one decides, and an icon
            // with no sprite leaves the name empty and fails.
            if (icon) {
                ++icons;
                EXPECT_EQ(atlas, "PlayerIconAtlas") << at;
            }
            for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, at);
        };
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(VEK_SOURCE_DIR) + "/content/ui/windows"))
        walk(nlohmann::json::parse(ReadFigureArt(file.path().string()))["root"], file.path().stem().string());
    EXPECT_GT(icons, 0);
}

} // namespace
} // namespace Vek::Module::UI::Testing
