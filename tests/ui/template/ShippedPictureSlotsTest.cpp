// A picture widget draws the picture a window names by asset at run time; a placeholder
// sprite on the same object at the same or a higher depth draws over that picture and hides
// it. Every shipped window template is walked, so a new template cannot bring such a slot in.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Vek::Module::UI::Testing {
namespace {

// Templates write a widget's depth as a number or as a string of digits.
int DepthOf(const nlohmann::json& component) {
    const auto depth = component.find("depth");
    if (depth == component.end()) return 0;
    return depth->is_string() ? std::stoi(depth->get<std::string>()) : depth->get<int>();
}

// The slots whose placeholder sprite draws at or above their picture, as "window: path".
std::vector<std::string> HiddenPictures(const std::string& window, const nlohmann::json& root) {
    std::vector<std::string> hidden;
    const std::function<void(const nlohmann::json&, const std::string&)> walk =
        [&](const nlohmann::json& node, const std::string& path) {
            const std::string at = path + "/" + node.value("name", std::string());
            std::optional<int> picture, sprite;
            for (const auto& component : node.value("components", nlohmann::json::array())) {
                const std::string type = component.value("type", std::string());
                if (type == "Vek.Module.CommonUI.UIImage") picture = DepthOf(component);
                if (type == "UISprite")
                    sprite = std::max(sprite.value_or(DepthOf(component)), DepthOf(component));
            }
            if (picture && sprite && *sprite >= *picture) hidden.push_back(window + ": " + at);
            for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, at);
        };
    walk(root, "");
    return hidden;
}

TEST(ShippedPictureSlotsTest, FindsASpriteAtOrAboveItsPicture) {
    const auto root = nlohmann::json::parse(R"({"name": "W", "children": [
        {"name": "same", "components": [{"type": "Vek.Module.CommonUI.UIImage", "depth": "4"},
                                        {"type": "UISprite", "depth": 4}]},
        {"name": "frame", "components": [{"type": "UISprite", "depth": 3},
                                         {"type": "Vek.Module.CommonUI.UIImage", "depth": "4"}]},
        {"name": "box", "children": [{"name": "over", "components": [
            {"type": "Vek.Module.CommonUI.UIImage"}, {"type": "UISprite", "depth": 6}]}]},
        {"name": "plain", "components": [{"type": "UISprite", "depth": 9}]}]})");
    EXPECT_EQ(HiddenPictures("W", root), (std::vector<std::string>{"W: /W/same", "W: /W/box/over"}));
}

TEST(ShippedPictureSlotsTest, NoShippedWindowHidesAPictureUnderItsSprite) {
    const std::filesystem::path windows = std::filesystem::path(VEK_SOURCE_DIR) / "content/ui/windows";
    int walked = 0;
    std::vector<std::string> hidden;
    for (const auto& entry : std::filesystem::directory_iterator(windows)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const auto window = nlohmann::json::parse(text.str(), nullptr, false);
        ASSERT_FALSE(window.is_discarded()) << entry.path();
        ++walked;
        for (auto& slot :
             HiddenPictures(entry.path().stem().string(), window.value("root", nlohmann::json::object())))
            hidden.push_back(std::move(slot));
    }
    EXPECT_GT(walked, 0);
    EXPECT_TRUE(hidden.empty()) << ::testing::PrintToString(hidden);
}

} // namespace
} // namespace Vek::Module::UI::Testing
