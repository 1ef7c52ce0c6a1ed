/*
 * Renders opened login windows to PNG files and checks the pixels. Flat areas are compared with an
 * expected colour at single points, while texts, whose exact shape is not fixed, are checked by
 * counting pixels that differ from the colour behind them. ExpectPixels has to run first in a
 * test, because it writes the file that the ink counts read back.
 */
#include "LoginViewFixture.h"

#include "engine/render/UIRenderer.h"
#include "engine/ui/Texture2D.h"

#include <cmath>
#include <filesystem>

namespace Vek::Core::Testing {
namespace {

struct Probe {
    const char* what;
    int x, y; // pixels, from the top left
    const char* colour;
};

class RenderTest : public LoginViewFixture {
protected:
    void ExpectPixels(const std::string& png, std::initializer_list<Probe> probes) {
        std::string error;
        const std::string path = std::string(VEK_BINARY_DIR) + "/" + png;
        // The picture goes through a file, so it can be opened after a failure. With an empty
        // probe list this still renders, checks the size and leaves the file for later steps.
        ASSERT_TRUE(Engine::RenderToPng(*uiRoot, path, {}, &error)) << error;
        std::shared_ptr<Engine::Texture2D> image = Engine::ReadPng(path, &error);
        ASSERT_NE(image, nullptr) << error;
        EXPECT_EQ(image->width(), 1280);
        EXPECT_EQ(image->height(), 720);
        for (const Probe& p : probes) {
            // The parsed colour is used without a check, so a probe's text has to be a valid hex
            // colour.
            Engine::Color want = *Engine::Color::ParseHex(p.colour);
            Engine::Color got = image->GetPixel(p.x, p.y);
            // 0.02 is about 5 of 255 steps per channel, room for rounding and little more. Alpha
            // is not compared.
            EXPECT_NEAR(got.r, want.r, 0.02) << p.what;
            EXPECT_NEAR(got.g, want.g, 0.02) << p.what;
            EXPECT_NEAR(got.b, want.b, 0.02) << p.what;
        }
    }
    // Some pixel of the area differs from the background: a text was drawn there.
    int InkPixels(const std::shared_ptr<Engine::Texture2D>& image, int x0, int y0, int x1, int y1,
                  const char* background) {
        // The right and bottom edges are excluded: 540, 410 to 740, 450 covers 200 x 40 = 8000
        // pixels.
        Engine::Color bg = *Engine::Color::ParseHex(background);
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Engine::Color c = image->GetPixel(x, y);
                // The sum is compared with 0.3 first, and then 1 or 0 is added. A white pixel on
                // c08020 differs by about 1.62 in total and counts; faint edge pixels below the
                // limit do not.
                ink += std::fabs(c.r - bg.r) + std::fabs(c.g - bg.g) + std::fabs(c.b - bg.b) > 0.3f ? 1 : 0;
            }
        return ink;
    }
};

TEST_F(RenderTest, LoginWindowDrawsItsButtonsAndServer) {
    host.servers = Servers(1, 3);
    Open("LoginPanelView.json");
    ExpectPixels("login_window.png",
                 {{"background", 20, 20, "18243a"},
                  {"login button", 505, 430, "c08020"},
                  {"server button", 430, 320, "2a4a6a"},
                  {"notice button", 1130, 80, "3a5a3a"},
                  {"agreement box", 414, 520, "ffffff"},
                  {"the gap between the agreement box and its text", 436, 520, "18243a"}});
    std::string error;
    auto image = Engine::ReadPng(std::string(VEK_BINARY_DIR) + "/login_window.png", &error);
    ASSERT_NE(image, nullptr);
    // The limit is far below the 8000 pixels of the area, so the test proves that a label is there
    // without tying it to a font.
    EXPECT_GT(InkPixels(image, 540, 410, 740, 450, "c08020"), 50) << "the login button's label";
    EXPECT_GT(InkPixels(image, 560, 300, 720, 340, "2a4a6a"), 30) << "the chosen server's name";
}

// The plate's "Change server" caption stands below the plate, clear of a long server name.
TEST_F(RenderTest, TheServerPlatesCaptionStandsClearOfALongServerName) {
    host.servers = Servers(1, 3);
    // Changed before Open, so the window shows the long name from its first frame.
    for (ServerVO& server : host.servers->serVos) server.name = "Development 1234";
    Open("LoginPanelView.json");
    ExpectPixels("login_window_long_name.png", {});
    std::string error;
    auto image = Engine::ReadPng(std::string(VEK_BINARY_DIR) + "/login_window_long_name.png", &error);
    ASSERT_NE(image, nullptr) << error;
    EXPECT_GT(InkPixels(image, 500, 300, 780, 340, "2a4a6a"), 60) << "the chosen server's name";
    // This strip of 208 x 6 pixels lies between the name and the caption and must be pure plate
    // colour. The caption is then measured against the window's background, since it stands
    // outside the plate.
    EXPECT_EQ(InkPixels(image, 650, 343, 858, 349, "2a4a6a"), 0) << "the plate below the name is clear";
    EXPECT_GT(InkPixels(image, 700, 357, 860, 384, "18243a"), 30) << "the caption below the plate";
}

TEST_F(RenderTest, RoleWindowDrawsTheChosenSex) {
    // The host's sex is 0 by default, which gives the man's side. The probes are mirrored about
    // the centre at x 640 (210 and 1070, 520 and 760), so the same spot is tested on both sides.
    Open("CreateRoleView.json");
    // The window's pictures: T_CreateRole_BG, _Button, _Light0 and _Dark1.
    ExpectPixels("role_window.png", {{"background", 20, 20, "241a30"},
                                     {"create button", 505, 590, "c8891e"},
                                     {"man model", 210, 280, "3a5a8a"},
                                     {"woman model hidden", 1070, 280, "241a30"},
                                     {"man toggle lit", 520, 170, "f0e0b0"},
                                     {"woman toggle dark", 760, 170, "704050"}});
}

TEST_F(RenderTest, ServerListDrawsTheChosenGroupAndItsServers) {
    // Of 23 servers the first group holds 21 to 23. Three cells are filled, and the fourth slot,
    // second row on the right, must show the frame's colour.
    host.servers = Servers(1, 23);
    GameObject* panel = Open("LoginPanelView.json");
    Click(panel, "LoginView/ServerButton");
    Frame(2);
    ExpectPixels("server_list.png", {{"list frame", 200, 640, "101a2a"},
                                     {"chosen group", 140, 298, "c08020"},
                                     {"next group", 140, 354, "2a3a55"},
                                     {"first server cell", 770, 290, "22324c"},
                                     {"fourth cell slot is empty", 1090, 350, "101a2a"}});
}

} // namespace
} // namespace Vek::Core::Testing
