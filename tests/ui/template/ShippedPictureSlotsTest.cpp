// The pictures the nation-war task windows name by asset (a task's theme picture and its
// rewards' item pictures in the task cell, an order's icon in the decree scroll) are drawn by the slot's
// picture widget alone: a placeholder sprite on the same object would draw over the picture and hide it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

namespace Vek::Module::UI::Testing {
namespace {

nlohmann::json ShippedWindow(const std::string& window) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/ui/windows/" + window + ".json",
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str())["root"];
}

TEST(ShippedPictureSlotsTest, TheTaskPicturesDrawAboveTheirSlotsSprite) {
    const struct {
        const char* window;
        const char* slot;
        int count;
    } windows[] = {
        {"NationWarTask", "themeimage", 1}, {"NationWarTask", "Image", 3}, {"NationWarID", "imagIcon", 3}};
    for (const auto& shipped : windows) {
        SCOPED_TRACE(shipped.window);
        int seen = 0;
        const std::function<void(const nlohmann::json&, const std::string&)> walk =
            [&](const nlohmann::json& node, const std::string& path) {
                const std::string at = path + "/" + node.value("name", std::string());
                if (node.value("name", std::string()) == shipped.slot) {
                    ++seen;
                    std::optional<int> picture, sprite;
                    for (const auto& component : node.value("components", nlohmann::json::array())) {
                        const std::string type = component.value("type", std::string());
                        if (type == "Vek.Module.CommonUI.UIImage")
                            picture = std::stoi(component.value("depth", std::string("0")));
                        if (type == "UISprite") sprite = component.value("depth", 0);
                    }
                    ASSERT_TRUE(picture) << at;
                    if (sprite) {
                        EXPECT_GT(*picture, *sprite) << at << " hides its picture under its sprite";
                    }
                }
                for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, at);
            };
        walk(ShippedWindow(shipped.window), "");
        EXPECT_EQ(seen, shipped.count);
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
