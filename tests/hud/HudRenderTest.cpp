#include "HudTestSupport.h"

#include "engine/render/UIRenderer.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UILabel.h"
#include "hud/MainUIPanelView.h"
#include "hud/MoneyBoardPanelView.h"
#include "hud/MoneyCell.h"
#include "hud/UserBoardPanelView.h"

#include <filesystem>

namespace Vek::Module::MainUI::Testing {
namespace {

class HudRenderTest : public HudFixture {};

// The HUD from its shipped template over the home city, with the player's money and
// level, drawn the way the screen shows it. The picture stays in the build folder.
TEST_F(HudRenderTest, TheMainHudDrawsThePlayersMoneyAndLevel) {
    Start(DemoBundle({}));
    user.Account.level = 42;
    user.Account.vip = 3;
    user.Account.gold = 8888;
    user.Account.stamina = 64;
    user.Account.iron = 512;
    OpenNow(15);
    Frame(5);
    auto* view = dynamic_cast<MainUIPanelView*>(menus->GetWindow(4));
    ASSERT_NE(view, nullptr);

    std::vector<std::string> figures;
    for (const MoneyCellVO& vo : view->MoneyBoard()->MoneyVOs())
        if (vo.isShowCell) figures.push_back(vo.moneyCell->CountLabel()->text());
    EXPECT_EQ(figures, (std::vector<std::string>{"8888", "64/120", "512"}));
    EXPECT_EQ(view->UserBoard()->LevelLabel()->text(), "42");
    EXPECT_EQ(view->UserBoard()->VipLevelLabel()->text(), "V3");

    // In the build tree, whatever folder the test is started from.
    const std::string path = std::string(VEK_BINARY_DIR) + "/tests/hud/MainHUD.png";
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(Engine::RenderToPng(*root, path, {}, &error)) << error;
    auto image = Engine::ReadPng(path, &error);
    ASSERT_NE(image, nullptr) << error;
    ASSERT_EQ(image->width(), 1280);
    ASSERT_EQ(image->height(), 720);

    // Screen pixels: x = 640 + world x, y = 360 - world y (row 0 at the top).
    auto pixel = [&](float worldX, float worldY) {
        return image->GetPixel(static_cast<int>(640.f + worldX), static_cast<int>(360.f - worldY));
    };
    // The gold icon: the board at x -120, its row moved to -300, the icon 4 in from the
    // cell's left edge and 30 wide.
    Engine::Color goldIcon = pixel(-120.f - 300.f + 4.f + 15.f, 330.f);
    EXPECT_GT(goldIcon.r, 0.9f);
    EXPECT_GT(goldIcon.g, 0.7f);
    EXPECT_LT(goldIcon.b, 0.2f);
    // The portrait of the user board.
    Engine::Color head = pixel(-520.f - 75.f, 310.f);
    EXPECT_NEAR(head.r, 0x8a / 255.f, 0.02f);
    EXPECT_NEAR(head.g, 0x6d / 255.f, 0.02f);
    // The home city shows silver nowhere: where a fourth cell would be, the screen is clear.
    Engine::Color empty = pixel(-420.f + 3 * 160.f + 60.f, 330.f);
    EXPECT_LT(empty.r + empty.g + empty.b, 0.05f);
    // Some text is drawn inside the gold cell, right of its icon.
    int bright = 0;
    for (int x = 640 - 420 + 36; x < 640 - 420 + 130; ++x)
        for (int y = 360 - 330 - 10; y < 360 - 330 + 10; ++y)
            if (const Engine::Color c = image->GetPixel(x, y); c.r > 0.6f && c.g > 0.6f && c.b > 0.6f)
                ++bright;
    EXPECT_GT(bright, 20);
}

} // namespace
} // namespace Vek::Module::MainUI::Testing
